// The active pane: F6 and Shift+F6, presses in the panes, the map view's
// reset of the deployment form, and the print commands that only the map
// view offers.
#include "EditorFixture.h"
#include "PaintCounter.h"

#include "deploy/qt/ZDeployForm.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <string>

class PaneTest : public EditorFixture {
protected:
    QAction* Action(const char* name) const { return Frame().findChild<QAction*>(QString::fromLatin1(name)); }

    // The pane that holds the keyboard focus, or -1.
    int FocusPane() const
    {
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            return -1;
        if (focus == &Frame().View())
            return CMainFrame::kViewPane;
        if (Frame().DeployForm().isAncestorOf(focus))
            return CMainFrame::kDeployPane;
        if (Frame().ScenarioForm().isAncestorOf(focus))
            return CMainFrame::kScenarioPane;
        return -1;
    }

    static std::string FocusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(none)";
    }

    void ClickMap(QPoint point) { QTest::mouseClick(Frame().View().viewport(), Qt::LeftButton, {}, point); }
};

TEST_F(PaneTest, F6AndShiftF6MoveThroughThePanesWithTheFocus)
{
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    ASSERT_EQ(FocusPane(), CMainFrame::kDeployPane);

    const struct {
        Qt::KeyboardModifiers modifiers;
        int pane;
    } steps[] = {
        {Qt::NoModifier, CMainFrame::kScenarioPane}, {Qt::NoModifier, CMainFrame::kViewPane},
        {Qt::NoModifier, CMainFrame::kDeployPane},   {Qt::ShiftModifier, CMainFrame::kViewPane},
        {Qt::ShiftModifier, CMainFrame::kScenarioPane},
    };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, step.modifiers);
        EXPECT_EQ(Frame().ActivePane(), step.pane);
        EXPECT_EQ(FocusPane(), step.pane);
        EXPECT_EQ(Action("actionPrint")->isEnabled(), step.pane == CMainFrame::kViewPane);
    }
}

TEST_F(PaneTest, PrintIsOfferedOnlyWhileTheMapViewIsActive)
{
    EXPECT_FALSE(Action("actionPrint")->isEnabled());
    EXPECT_FALSE(Action("actionPrintPreview")->isEnabled());
    EXPECT_TRUE(Action("actionPrintSetup")->isEnabled());

    {
        // Ctrl+P with a form active does nothing at all.
        ModalWatcher watcher;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        HandlePostedEvents();
        EXPECT_TRUE(watcher.Seen().isEmpty());
    }

    // A press on the map makes the view active and shows the cell.
    ClickMap(QPoint(10, 10));
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kViewPane);
    EXPECT_TRUE(Action("actionPrint")->isEnabled());
    EXPECT_TRUE(Action("actionPrintPreview")->isEnabled());
    EXPECT_EQ(Frame().statusBar()->findChild<QLabel*>(QStringLiteral("tilePane"))->text(),
              QStringLiteral("Tile Selected=0 "));
    {
        bool printDialog = false;
        ModalWatcher watcher([&](QWidget* modal) {
            printDialog = qobject_cast<QPrintDialog*>(modal) != nullptr;
            static_cast<QDialog*>(modal)->reject();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_TRUE(printDialog);
    }

    // A press on a form's background makes that form active again.
    QWidget* background = Frame().ScenarioForm().findChild<QWidget*>(QStringLiteral("backgroundPicture"));
    ASSERT_NE(background, nullptr);
    QTest::mouseClick(background, Qt::LeftButton, {}, QPoint(60, 150));
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kScenarioPane);
    EXPECT_FALSE(Action("actionPrint")->isEnabled());
}

TEST_F(PaneTest, FocusInAFormMakesItActive)
{
    ClickMap(QPoint(70, 10));
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kViewPane);
    auto* zones = Frame().ScenarioForm().findChild<QListWidget*>(QStringLiteral("zoneList"));
    zones->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kScenarioPane);
}

TEST_F(PaneTest, CompletedPlacementReturnsToTheDeploymentForm)
{
    ClickMap(QPoint(130, 70));
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kViewPane);
    auto* place = Frame().DeployForm().findChild<QAbstractButton*>(QStringLiteral("placeButton"));
    auto* doNothing = Frame().DeployForm().findChild<QAbstractButton*>(QStringLiteral("doNothingButton"));
    place->setChecked(true);

    emit Frame().View().deployFormResetRequested();
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    EXPECT_EQ(FocusPane(), CMainFrame::kDeployPane);
    EXPECT_FALSE(place->isChecked());
    EXPECT_TRUE(doNothing->isChecked());
    EXPECT_FALSE(Action("actionPrint")->isEnabled());
}

// A form made active again gives the focus back to the control the user
// left in it, never to a button nobody chose: a Space meant for the form
// must not press SAVE.
TEST_F(PaneTest, FocusReturnsToTheControlLastUsedInTheForm)
{
    auto* insert = Control<QAbstractButton>(Frame().DeployForm(), "insertButton");
    auto* place = Control<QAbstractButton>(Frame().DeployForm(), "placeButton");
    auto* slotList = Control<QListWidget>(Frame().DeployForm(), "slotList");

    // Start-up: the deployment form holds the focus, on no push button.
    QWidget* first = QApplication::focusWidget();
    ASSERT_EQ(FocusPane(), CMainFrame::kDeployPane);
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(first)) << first->objectName().toStdString();

    // A rifle into slot 0, then Place on Map and three presses on the map:
    // the third one makes the deployment form active again.
    Click(insert);
    ChooseEntry(slotList, 0);
    ChooseEntry(slotList, 0);
    Click(place);
    ASSERT_EQ(Doc().m_nUnitPlaceMode, 100);
    for (const QPoint press : {QPoint(130, 70), QPoint(190, 70), QPoint(250, 130)})
        ClickMap(press);
    ASSERT_EQ(Doc().m_nUnitPlaceMode, 0);
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    EXPECT_EQ(FocusName(), "placeButton");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(m_prompter.m_saveSpecs.empty()) << "Space opened the save dialog";

    // F6 round the panes returns to the control left in each form.
    Click(Control<QLineEdit>(Frame().ScenarioForm(), "numberEdit"));
    ChooseEntry(slotList, 3);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(FocusPane(), CMainFrame::kViewPane);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(FocusName(), "slotList");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(FocusName(), "numberEdit");
}

// A change made in either form reaches the map through the document's
// change signal: one repaint of the map for each, nothing through the frame.
TEST_F(PaneTest, FormsRepaintTheMapViewOncePerChange)
{
    QWidget* viewport = Frame().View().viewport();
    const std::function<void()> changes[] = {
        [this] { Click(Control<QAbstractButton>(Deploy(), "showOneButton")); },
        [this] { ChooseEntry(Control<QListWidget>(Scenario(), "zoneList"), 0); }};
    for (const auto& change : changes) {
        HandlePostedEvents();
        PaintCounter counter(viewport);
        change();
        HandlePostedEvents();
        EXPECT_EQ(counter.m_nPaints, 1);
    }
}
