#pragma once

#include "EventWaits.h"
#include "view/qt/CZovraneView.h"

#include <QTest>

#include <gtest/gtest.h>

/// Shows view at size after its initial update, once it is exposed and
/// what that posted is handled.
inline void ShowViewAt(CZovraneView& view, QSize size)
{
    view.resize(size);
    view.OnInitialUpdate();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    HandlePostedEvents();
}
