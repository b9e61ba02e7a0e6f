// The Placed Items dock on its own, through its widgets: what the tree
// shows and reads out, what choosing sends, the keys and the context menu,
// editing a location in place with the victory dialog's rules.
#include "DescribedSteps.h"
#include "EventWaits.h"
#include "ScriptedPrompter.h"

#include "items/qt/ZPlacedItemsDock.h"
#include "items/qt/ZPlacedItemsModel.h"
#include "ui/qt/ZDocument.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace ZGeometry;

namespace {

// Works the dock by keys, context menu and typed text, and checks what comes of it in the
// document, in the tree's model and in the signals sent. SetUp gives every test the locations
// Church and Bridge and one rifle placed on three cells, then shows the dock and focuses its tree.
// A typical test makes an entry current, acts on it and waits for an editor, menu or message,
// since these follow in the event loop. Signal spies are emptied as they are read, so a later
// count covers only what happened since.
class PlacedItemsDock : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Placed before the dock exists, so its first fill already holds these items and no spy
        // ever sees them arrive.
        m_steps.PlaceFlag("Church", 10, 1, 1);
        m_steps.PlaceFlag("Bridge", 20, 2, 2);
        m_steps.InsertRifle(0, 0);
        m_steps.PlaceUnit(0, 0, { { 5, 5 }, { 5, 6 }, { 6, 6 } });
        m_pDocument = std::make_unique<ZDocument>(m_steps.Doc());
        m_pDock = std::make_unique<ZPlacedItemsDock>(*m_pDocument, m_prompter);
        m_pDock->resize(500, 600);
        m_pDock->show();
        // The focus is set only after this wait, as a window that is not up yet cannot take the
        // keyboard.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pDock.get()));
        Tree().setFocus();
    }

    QTreeView& Tree() const { return m_pDock->Tree(); }
    ZPlacedItemsModel& Model() const { return m_pDock->Model(); }
    CZovraneDoc& Doc() const { return m_steps.Doc(); }
    // Looked up afresh at each call, because an index from before a change to the model may no
    // longer be valid. v counts from 0, and at() throws when no such location is listed.
    QModelIndex Victory(int v, int column = ZPlacedItemsModel::kItemColumn) const
    {
        return Model().IndexOf(Model().List().victories.at(static_cast<std::size_t>(v)), column);
    }
    // Goes to whatever holds the focus, as a user's key would, so the tree has to have it when its
    // own keys are tested.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    /// The editor open in the tree, nullptr when none (a closed one may
    /// linger, hidden, until it is deleted).
    QLineEdit* Editor() const
    {
        for (QLineEdit* edit : Tree().findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    }
    // Runs the event loop until the condition holds and gives false once kWaitLimitMs has passed,
    // so the result has to be asserted.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, kWaitLimitMs);
    }
    /// Typed into the open editor; a character beyond ASCII, which the test
    /// keyboard has no key for, comes as an input method would give it.
    void Type(const QString& text) const
    {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClicks(Editor(), QString(c));
            } else {
                QInputMethodEvent event;
                event.setCommitString(QString(c));
                QApplication::sendEvent(Editor(), &event);
            }
        }
    }
    /// F2 on index, text typed over what the editor shows, Enter; the
    /// view commits the editor once the key's handling is over.
    void EditTo(const QModelIndex& index, const QString& text)
    {
        Tree().setCurrentIndex(index);
        QTest::keyClick(&Tree(), Qt::Key_F2);
        ASSERT_NE(Editor(), nullptr);
        // Typing replaces the old value only because it is selected; otherwise "075" would be
        // added to the "20" already there.
        ASSERT_TRUE(Editor()->hasSelectedText()) << "the editor opens with its text selected";
        Type(text);
        QTest::keyClick(Editor(), Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return !Editor(); }));
    }

    // The order matters: members are destroyed from the last to the first, so the dock goes before
    // the ZDocument and the prompter it was given, and those go before the steps that own the
    // document.
    DescribedSteps m_steps;
    ScriptedPrompter m_prompter;
    std::unique_ptr<ZDocument> m_pDocument;
    std::unique_ptr<ZPlacedItemsDock> m_pDock;
};

TEST_F(PlacedItemsDock, EveryItemHasANameAScreenReaderReads)
{
    EXPECT_EQ(m_pDock->objectName(), QStringLiteral("placedItemsDock"));
    EXPECT_EQ(Tree().objectName(), QStringLiteral("placedItemsTree"));
    EXPECT_FALSE(Tree().accessibleName().isEmpty());
    int items = 0;
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int r = 0; r < Model().rowCount(parent); ++r) {
            for (int c = 0; c < Model().columnCount(parent); ++c) {
                const QModelIndex index = Model().index(r, c, parent);
                EXPECT_FALSE(index.data(Qt::AccessibleTextRole).toString().isEmpty()) << r << "," << c;
                ++items;
            }
            // Children hang under column 0 only, so the walk goes down once per row and not once
            // per column.
            visit(Model().index(r, 0, parent));
        }
    };
    visit({});
    // 3 groups, 6 sections, 8 zones, 2 locations, 1 unit; three columns each.
    EXPECT_EQ(items, 3 * 20);
    // The location's number is read out from 1, so index 1 is "location 2", while row and column
    // are spoken as stored: the flag was placed on (2, 2).
    EXPECT_EQ(Victory(1).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Victory location 2: Bridge, 20 points, row 2, column 2"));
    EXPECT_EQ(Victory(1, ZPlacedItemsModel::kPointsColumn).data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Points of Bridge: 20"));
}

TEST_F(PlacedItemsDock, TheKeysChooseAnEntryAndAPressOnTheMapChoosesWhatStandsThere)
{
    QSignalSpy chosen(m_pDock.get(), &ZPlacedItemsDock::itemChosen);
    Tree().setCurrentIndex(Victory(0));
    ASSERT_EQ(chosen.count(), 1);
    // What is sent is a list of cell indexes; a location has a single one.
    EXPECT_EQ(chosen.takeFirst().at(0).value<QList<int>>(), QList<int> { GridCellIndex(1, 1) });
    Key(Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).value<QList<int>>(), QList<int> { GridCellIndex(2, 2) });
    // A group stands nowhere.
    Key(Qt::Key_Down);
    // The step down from Bridge lands on a group row, which has no entry behind it and so sends no
    // cells.
    EXPECT_EQ(Model().EntryAt(Tree().currentIndex()), std::nullopt);
    EXPECT_EQ(chosen.count(), 0);

    // The unit's cell: the unit; its shared cell with a location: the location.
    m_pDock->SelectAt(GridCellIndex(6, 6));
    const std::optional<ZPlacedItem> unit = Model().EntryAt(Tree().currentIndex());
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->kind, ZPlacedItem::Kind::kUnit);
    // Only (6, 6) was given, yet the entry found carries all three cells of the unit.
    EXPECT_EQ(
        unit->cells, (std::vector<int> { GridCellIndex(5, 5), GridCellIndex(5, 6), GridCellIndex(6, 6) }));
    m_pDock->SelectAt(GridCellIndex(2, 2));
    EXPECT_EQ(Tree().currentIndex(), Victory(1));
    // On a cell holding nothing the choice stays; nothing is ringed by a press.
    m_pDock->SelectAt(GridCellIndex(14, 20));
    EXPECT_EQ(Tree().currentIndex(), Victory(1));
    // Still zero after three SelectAt calls: a choice that comes from the map is not sent back to
    // it as itemChosen.
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(PlacedItemsDock, PointsAndANameEditedInPlaceBecomeOneStepEach)
{
    QSignalSpy steps(m_pDock.get(), &ZPlacedItemsDock::stepDone);
    QSignalSpy changes(m_pDocument.get(), &ZDocument::changed);
    // The text is read as a number and written anew: "075" becomes 75, and "75" is what the
    // document, the step's text and the tree show.
    EditTo(Victory(1, ZPlacedItemsModel::kPointsColumn), QStringLiteral("075"));
    EXPECT_EQ(Doc().m_victory[1].pointsText.Str(), "75");
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.takeFirst().at(0).toString(), QStringLiteral("Set Points of 'Bridge' to 75"));
    ASSERT_EQ(changes.count(), 1);
    // The edit announces the flags as changed and no other part.
    EXPECT_EQ(changes.takeFirst().at(0).value<ZDocument::Parts>(), ZDocument::Parts(ZDocument::kFlags));
    EXPECT_EQ(Victory(1, ZPlacedItemsModel::kPointsColumn).data().toString(), QStringLiteral("75"));
    EXPECT_EQ(Tree().currentIndex(), Victory(1, ZPlacedItemsModel::kPointsColumn)) << "the choice stays";

    EditTo(Victory(0), QStringLiteral("Caf\u00e9"));
    // The document keeps one Windows-1252 byte for the letter, 0xE9, while the step's text below
    // has it as Unicode again.
    EXPECT_EQ(Doc().m_victory[0].name.Str(), "Caf\xE9");
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.takeFirst().at(0).toString(), QStringLiteral("Rename Victory Location 1 to 'Caf\u00e9'"));
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

TEST_F(PlacedItemsDock, TheArrowsMoveAlongALocationsRowAndF2OnItsCellEditsItsName)
{
    Tree().setCurrentIndex(Victory(0));
    Key(Qt::Key_Right);
    EXPECT_EQ(Tree().currentIndex(), Victory(0, ZPlacedItemsModel::kPointsColumn));
    Key(Qt::Key_Right);
    EXPECT_EQ(Tree().currentIndex(), Victory(0, ZPlacedItemsModel::kWhereColumn));
    Key(Qt::Key_Left);
    EXPECT_EQ(Tree().currentIndex(), Victory(0, ZPlacedItemsModel::kPointsColumn))
        << "back one column, not up";
    // Moves on from the points to the where column. F2 there opens the name editor, as the cell
    // has no editor of its own.
    Key(Qt::Key_Right);
    Key(Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->objectName(), QStringLiteral("victoryNameEditor"));
    EXPECT_EQ(Editor()->text(), QStringLiteral("Church"));
    // Escape closes the editor without committing, so nothing is renamed.
    QTest::keyClick(Editor(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return !Editor(); }));
}

TEST_F(PlacedItemsDock, ARefusedValueGivesTheDialogsMessageAndTheEditorAgain)
{
    // Each row is typed over Bridge's value. A null message means that only the message's type is
    // compared; selected is what the editor must have marked when it opens again.
    const struct {
        int column;
        QString typed;
        const char* message;
        QString selected;
    } rows[] = {
        { ZPlacedItemsModel::kPointsColumn, QStringLiteral("101"),
            "Please enter an integer between 0 and 100.", QStringLiteral("101") },
        { ZPlacedItemsModel::kPointsColumn, QString(), "Please enter a positive integer.", QString() },
        { ZPlacedItemsModel::kItemColumn, QString(26, QLatin1Char('n')),
            "Please enter no more than 25 characters.", QString(26, QLatin1Char('n')) },
        // Only the character without a byte is selected, as in the dialog.
        { ZPlacedItemsModel::kItemColumn, QStringLiteral("Mill \u2192 East"), nullptr,
            QStringLiteral("\u2192") },
    };
    // Taken once before the loop, so the check at the end covers all the refusals together.
    const CZovraneDoc before = Doc();
    QSignalSpy steps(m_pDock.get(), &ZPlacedItemsDock::stepDone);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        // Emptied for each row, or the wait below would end at once on the previous row's message.
        m_prompter.m_messages.clear();
        Tree().setCurrentIndex(Victory(1, row.column));
        QTest::keyClick(&Tree(), Qt::Key_F2);
        ASSERT_NE(Editor(), nullptr);
        // There is no text to type for an empty value; the Delete key removes the selected old one
        // instead.
        if (row.typed.isEmpty())
            QTest::keyClick(Editor(), Qt::Key_Delete);
        else
            Type(row.typed);
        QTest::keyClick(Editor(), Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return !m_prompter.m_messages.empty(); }));
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        if (row.message) {
            EXPECT_EQ(m_prompter.m_messages[0].text, row.message);
        }
        EXPECT_EQ(m_prompter.m_messages[0].type, kMessageExclamation);
        // The editor opens again on what was typed, the refused part selected.
        ASSERT_TRUE(WaitFor([&] { return Editor() != nullptr; }));
        EXPECT_EQ(Editor()->text(), row.typed);
        EXPECT_EQ(Editor()->selectedText(), row.selected);
        // Gives up the refused value, so that the next row starts with no editor open.
        QTest::keyClick(Editor(), Qt::Key_Escape);
        ASSERT_TRUE(WaitFor([&] { return !Editor(); }));
    }
    EXPECT_TRUE(Doc() == before);
    EXPECT_EQ(steps.count(), 0);
}

TEST_F(PlacedItemsDock, DeleteAndTheContextMenuRemoveALocationOrAUnitsPositions)
{
    QSignalSpy steps(m_pDock.get(), &ZPlacedItemsDock::stepDone);
    Tree().setCurrentIndex(Victory(0));
    Key(Qt::Key_Delete);
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.takeFirst().at(0).toString(), QStringLiteral("Delete Victory Location 1 'Church'"));
    // Bridge has moved up from index 1 to 0, which is why the same Victory(0) is expected to be
    // current afterwards.
    EXPECT_EQ(Doc().m_victory[0].name.Str(), "Bridge");
    ASSERT_EQ(Model().List().victories.size(), 1u);
    EXPECT_EQ(Tree().currentIndex(), Victory(0)) << "the location that moved up is chosen";

    // Shift+F10 on the unit: the menu, its Delete enabled.
    const QModelIndex unit = Model().IndexOf(Model().List().units[0].at(0));
    Tree().setCurrentIndex(unit);
    Key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(WaitFor([&] { return m_pDock->ContextMenu().isVisible(); }));
    ASSERT_TRUE(m_pDock->DeleteAction().isEnabled());
    // Triggered directly and not by a click in the menu, so the menu does not close by itself and
    // is hidden on the next line.
    m_pDock->DeleteAction().trigger();
    m_pDock->ContextMenu().hide();
    ASSERT_EQ(steps.count(), 1);
    EXPECT_EQ(steps.takeFirst().at(0).toString(), QStringLiteral("Clear Positions of 'RIFLE' in Slot 01"));
    // The rifle stays in its slot; just its positions go, so its entry remains and reads "not
    // placed" three times.
    EXPECT_EQ(Doc().m_slotPositions[0][0][2], UnplacedPosition());
    EXPECT_EQ(Model().EntryAt(Tree().currentIndex())->where, "not placed; not placed; not placed");

    // Nothing left to delete: the unit without positions, a zone, a group.
    Key(Qt::Key_Delete);
    Tree().setCurrentIndex(Model().IndexOf(Model().List().zones.at(0)));
    Key(Qt::Key_Menu);
    ASSERT_TRUE(WaitFor([&] { return m_pDock->ContextMenu().isVisible(); }));
    EXPECT_FALSE(m_pDock->DeleteAction().isEnabled());
    m_pDock->ContextMenu().hide();
    Key(Qt::Key_Delete);
    // Covers both presses of Delete above, the one on the cleared unit and the one on the zone.
    EXPECT_EQ(steps.count(), 0);
}

TEST_F(PlacedItemsDock, AFlagPressWaitingIsCancelledBeforeALocationIsDeleted)
{
    // PLACE FLAG armed: counted, its press not made yet.
    Doc().SetFlagCounts(12, 3);
    Doc().m_nFlagMode = ZEditMode::kFlagPlace;
    QSignalSpy cancels(m_pDock.get(), &ZPlacedItemsDock::armedEditCancelRequested);
    // The frame cancels the armed edit by putting back the state before it.
    QObject::connect(m_pDock.get(), &ZPlacedItemsDock::armedEditCancelRequested, m_pDock.get(), [this] {
        // Runs inside the signal, before the dock goes on to delete. DeleteVictory refuses while a
        // flag press is armed, so without this reset Church would stay.
        Doc().SetFlagCounts(13, 2);
        Doc().m_nFlagMode = ZEditMode::kFlagIdle;
    });
    Tree().setCurrentIndex(Victory(0));
    Key(Qt::Key_Delete);
    EXPECT_EQ(cancels.count(), 1);
    EXPECT_EQ(Doc().m_victory[0].name.Str(), "Bridge");
    // Arming had made the counts 12 left and 3 placed; the cancel puts back 13 and 2, and the
    // deletion then gives 14 and 1.
    EXPECT_EQ(Doc().m_nFlagsPlaced, 1);
    EXPECT_EQ(Doc().m_nFlagsLeft, 14);
}

TEST_F(PlacedItemsDock, AChangeElsewhereKeepsTheChoiceAndTheGroupsOpenedOrClosed)
{
    const QModelIndex units = Model().index(2, 0);
    // One group is closed and the others stay open, so a refresh that opened or closed them all
    // would be noticed.
    Tree().collapse(units);
    Tree().setCurrentIndex(Victory(1, ZPlacedItemsModel::kPointsColumn));
    // Created after the choice is made, so that choice is not counted.
    QSignalSpy chosen(m_pDock.get(), &ZPlacedItemsDock::itemChosen);
    // A flag placed on the map and a zone switched on.
    m_steps.PlaceFlag("Mill", 5, 9, 9);
    Doc().m_zoneOn[2] = true;
    // The flag and the zone were written straight into the document, so the dock has to be told
    // which parts to read again.
    m_pDocument->Changed(ZDocument::kFlags | ZDocument::kSwitches);
    ASSERT_EQ(Model().List().victories.size(), 3u);
    EXPECT_EQ(Tree().currentIndex(), Victory(1, ZPlacedItemsModel::kPointsColumn));
    // The index was taken before the refresh and is used again here, so the group's row has to
    // survive it.
    EXPECT_FALSE(Tree().isExpanded(units));
    EXPECT_TRUE(Tree().isExpanded(Model().index(1, 0)));
    EXPECT_EQ(Model().List().zones[2].where.substr(0, 3), "on;");
    EXPECT_EQ(chosen.count(), 0) << "a refresh rings nothing";
}

} // namespace
