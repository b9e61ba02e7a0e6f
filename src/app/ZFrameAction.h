#pragma once

#include <QAction>
#include <QString>

/// A new action of owner with its object name, text and the status tip the
/// status bar shows while its menu item is highlighted.
inline QAction* ZFrameAction(QObject* owner, const QString& name, const QString& text, const QString& statusTip = {})
{
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    action->setStatusTip(statusTip);
    return action;
}
