#pragma once

#include "ui/qt/ZDocument.h"

#include <QObject>

/// Counts into count the changes document announces that the map shows:
/// each is one repaint of the map view.
inline void CountDrawnChanges(ZDocument& document, int& count)
{
    QObject::connect(&document, &ZDocument::changed, [&count](ZDocument::Parts parts) {
        if (parts & ZDocument::kDrawn)
            ++count;
    });
}
