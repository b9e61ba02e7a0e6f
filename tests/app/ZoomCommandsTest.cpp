// View > Zoom In, Zoom Out, Actual Size and Fit to Window: their keys on the
// started frame, and the zoom kept in the profile between starts.
#include "AppFixture.h"

#include "app/ZCheckDock.h"
#include "view/qt/CZovraneView.h"

#include <QAction>
#include <QKeySequence>
#include <QSettings>
#include <QSplitter>

#include <map>

namespace {
// Searches the frame's whole object tree by object name. A missing name is recorded as a failure
// and null comes back, so the name must match the one the frame gives its action.
QAction* Action(const CMainFrame& frame, const char* name)
{
    auto* action = frame.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}
} // namespace

using ZoomCommandsTest = AppFixture;

TEST_F(ZoomCommandsTest, KeysZoomTheMapAndFitIsChecked)
{
    StartActive();
    const CZovraneView& view = Frame().View();
    QAction* fit = Action(Frame(), "actionFitToWindow");
    ASSERT_DOUBLE_EQ(view.Zoom().Factor(), 1.0);
    // The rows form one sequence, each starting from the factor the row before it left: 1.0 goes
    // up to 1.25 and 1.5, down to 1.25, back to 1.0, then to Fit and a step out of it. Reordering
    // rows changes the expected numbers.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double factor; // 0: the fitted one
    } presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 1.25},  {Qt::Key_Equal, Qt::ControlModifier, 1.5},
        {Qt::Key_Minus, Qt::ControlModifier, 1.25}, {Qt::Key_0, Qt::ControlModifier, 1.0},
        {Qt::Key_F, Qt::ControlModifier, 0},        {Qt::Key_Minus, Qt::ControlModifier, 0},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(QKeySequence(press.key | press.modifiers).toString().toStdString());
        const double before = view.Zoom().Factor();
        QTest::keyClick(&Frame(), press.key, press.modifiers);
        // The fitted factor depends on the pane's size, so this row checks the state instead of a
        // number, and skips the checks below that expect Fit to be off.
        if (press.key == Qt::Key_F) {
            EXPECT_TRUE(view.Zoom().Fits());
            EXPECT_TRUE(fit->isChecked());
            continue;
        }
        // Only the direction can be told here, as the step starts from whatever factor Fit chose.
        if (press.factor == 0)
            EXPECT_LT(view.Zoom().Factor(), before) << "from the fitted factor a step down";
        else
            EXPECT_DOUBLE_EQ(view.Zoom().Factor(), press.factor);
        EXPECT_FALSE(view.Zoom().Fits()) << "a zoom command leaves Fit";
        EXPECT_FALSE(fit->isChecked());
    }

    // At the bounds the command that cannot go further is off.
    QAction* in = Action(Frame(), "actionZoomIn");
    QAction* out = Action(Frame(), "actionZoomOut");
    // 4.0 is the upper bound and 0.25 the lower one. The factor is set directly on the view, so
    // this also shows that the actions follow a change that did not come through them.
    Frame().View().SetZoomFactor(4.0);
    EXPECT_FALSE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
    Frame().View().SetZoomFactor(0.25);
    EXPECT_TRUE(in->isEnabled());
    EXPECT_FALSE(out->isEnabled());
}

// Fit follows the pane: a splitter bar dragged to widen it, the check's
// dock taking room below it and giving it back, each fit the map again.
TEST_F(ZoomCommandsTest, FitRefitsWhenThePaneChangesSize)
{
    StartActive();
    CZovraneView& view = Frame().View();
    Action(Frame(), "actionFitToWindow")->trigger();
    HandlePostedEvents();
    // Fitted means the map lies inside the viewport and fills it in at least one direction. In a
    // viewport of 800 x 600, a map of 800 x 450 passes, 700 x 450 is too small and 800 x 620 too
    // tall.
    const auto fitted = [&view] {
        const QSize port = view.viewport()->size();
        return view.Zoom().Fits() && view.Zoom().ScaledWidth() <= port.width()
               && view.Zoom().ScaledHeight() <= port.height()
               && (view.Zoom().ScaledWidth() == port.width() || view.Zoom().ScaledHeight() == port.height());
    };
    ASSERT_TRUE(fitted());
    const double narrow = view.Zoom().Factor();

    // The deployment pane's room given to the map.
    QList<int> sizes = Frame().Splitter().sizes();
    const int widthBefore = view.width();
    // Pane 0's width is added to pane 2 before it is zeroed, which keeps the sum the same: 200,
    // 300, 500 would become 0, 300, 700. In the other order nothing would be added.
    sizes[2] += sizes[0];
    sizes[0] = 0;
    Frame().Splitter().setSizes(sizes);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.width() > widthBefore; }, kWaitLimitMs));
    HandlePostedEvents();
    EXPECT_TRUE(fitted());
    // A larger factor is expected only because the width is what limits the fit at the start; if
    // the height did, a wider pane would leave the factor as it was.
    EXPECT_GT(view.Zoom().Factor(), narrow);

    // Taken after the splitter has moved, so that the wait after closing the dock compares with
    // the height this layout had.
    const int heightBefore = view.height();
    Action(Frame(), "actionCheckDeployment")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.height() < heightBefore; }, kWaitLimitMs))
        << "the dock took no room from the map";
    HandlePostedEvents();
    EXPECT_TRUE(fitted());
    Frame().CheckDock().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.height() == heightBefore; }, kWaitLimitMs));
    HandlePostedEvents();
    EXPECT_TRUE(fitted());
}

// Two actions with one key would make Qt run neither.
TEST_F(ZoomCommandsTest, NoTwoCommandsShareAKey)
{
    ASSERT_TRUE(Start());
    std::map<QString, QString> owners;
    for (const QAction* action : Frame().findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            // The portable form does not depend on the platform or the language, so it can be
            // compared with the literals below.
            const QString text = key.toString(QKeySequence::PortableText);
            // emplace keeps the first owner when the key is already there, so the message can name
            // both actions.
            const auto [it, added] = owners.emplace(text, action->objectName());
            EXPECT_TRUE(added) << text.toStdString() << ": " << it->second.toStdString() << " and "
                               << action->objectName().toStdString();
        }
    // Without this a frame with no shortcuts at all would pass the loop above.
    for (const char* key : {"Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0", "Ctrl+F"})
        EXPECT_EQ(owners.count(QString::fromLatin1(key)), 1u) << key;
}

TEST_F(ZoomCommandsTest, ZoomIsRememberedBetweenStarts)
{
    const QString profilePath = m_configDir.filePath(QStringLiteral("zovrane.ini"));
    ASSERT_TRUE(Start());
    Action(Frame(), "actionZoomIn")->trigger();
    Action(Frame(), "actionZoomIn")->trigger();
    // The profile is read after ExitInstance. Two steps up from 1.0 give 1.5, which is stored as a
    // percentage, 150.
    m_app->ExitInstance();
    {
        QSettings profile(profilePath, QSettings::IniFormat);
        EXPECT_EQ(profile.value(QStringLiteral("Settings/Zoom")).toDouble(), 150.0);
        EXPECT_FALSE(profile.value(QStringLiteral("Settings/ZoomFit")).toBool());
    }

    // The old application object goes before Start makes the next one, so the zoom seen afterwards
    // can only come from the profile.
    m_app.reset();
    ASSERT_TRUE(Start());
    EXPECT_DOUBLE_EQ(Frame().View().Zoom().Factor(), 1.5);
    EXPECT_FALSE(Action(Frame(), "actionFitToWindow")->isChecked());
    Action(Frame(), "actionFitToWindow")->trigger();
    m_app->ExitInstance();

    m_app.reset();
    ASSERT_TRUE(Start());
    const CZovraneView& view = Frame().View();
    EXPECT_TRUE(view.Zoom().Fits());
    EXPECT_TRUE(Action(Frame(), "actionFitToWindow")->isChecked());
    // The size the viewport has with no scroll bars showing, which is the room a fitted map is
    // measured against.
    const QSize port = view.maximumViewportSize();
    EXPECT_DOUBLE_EQ(view.Zoom().Factor(), ZViewZoom::FitFactor(port.width(), port.height()));
    m_app.reset();

    // A value of no use gives 100 %.
    for (const QVariant& bad : {QVariant(QStringLiteral("large")), QVariant(1000), QVariant(-50)}) {
        // One value is no number, the others are numbers out of range: 1000 % would be a factor of
        // 10, above the bound of 4, and -50 is negative.
        SCOPED_TRACE(bad.toString().toStdString());
        {
            // The inner scope ends before Start, because QSettings writes its changes out at the
            // latest when it is destroyed.
            QSettings profile(profilePath, QSettings::IniFormat);
            profile.setValue(QStringLiteral("Settings/Zoom"), bad);
            // The start before this left Fit on; it has to be off for the stored number to decide
            // the factor.
            profile.setValue(QStringLiteral("Settings/ZoomFit"), false);
        }
        ASSERT_TRUE(Start());
        EXPECT_DOUBLE_EQ(Frame().View().Zoom().Factor(), 1.0);
        m_app.reset();
    }
}
