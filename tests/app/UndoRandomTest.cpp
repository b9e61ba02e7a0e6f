// Random runs of edits through the editor's own widgets, drawn from fixed
// seeds so that a failure can be replayed: zones captured and switched,
// flags placed and cleared, candidates filled and freed, units and hypothetical
// positions placed, values typed, YES/NO words switched, maps loaded, a
// scenario opened and a deploy file loaded. Undoing every step brings back the start, redoing every
// step the end: the editor's whole state, and the two files written from
// it byte for byte.
#include "UndoFixture.h"

#include <QCheckBox>

#include <array>
#include <functional>
#include <sstream>

namespace {
constexpr std::array<const char*, 4> kFlagNames = {"Crossroads", "Mill", "Church", "Bridge"};
} // namespace

class UndoRandomTest : public UndoFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override
    {
        UndoFixture::SetUp();
        m_maps[0] = WriteMap(QStringLiteral("Map101"), 11);
        m_maps[1] = WriteMap(QStringLiteral("Map202"), 12);
        m_scenario = WorkPath(QStringLiteral("Scenario101"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOVRANE_FIXTURES "/editing_run_scenario.txt"),
                                QString::fromStdString(m_scenario)));
        m_random.seed(GetParam());
    }

    int Draw(int n) { return int(m_random() % unsigned(n)); }
    void PressRandomCell() { PressCell(Draw(ZGeometry::kGridRows), Draw(ZGeometry::kGridColumns)); }

    void CaptureZone()
    {
        std::vector<int> on;
        for (int z = 0; z < ZGeometry::kZoneCount; ++z)
            if (ZoneList()->item(z)->text().startsWith(QStringLiteral("DEPLOY")))
                on.push_back(z);
        ChooseEntry(ZoneList(), on[Draw(int(on.size()))]);
        PressRandomCell();
        PressRandomCell();
    }
    /// A box that may change: one whose zone before it is on.
    void SwitchZoneBox()
    {
        static constexpr const char* kBoxes[8] = {"us1Box", "us2Box", "us3Box", "us4Box",
                                                  "ge1Box", "ge2Box", "ge3Box", "ge4Box"};
        std::vector<QCheckBox*> boxes;
        for (int z = 0; z < 8; ++z)
            if (z % 4 != 0 && Control<QCheckBox>(Scenario(), kBoxes[z - 1])->isChecked())
                boxes.push_back(Control<QCheckBox>(Scenario(), kBoxes[z]));
        Click(boxes[Draw(int(boxes.size()))]);
    }
    void PlaceFlag()
    {
        ChooseEntry(FlagList(), 0);
        m_prompter.AnswerVictory(Draw(4) != 0, kFlagNames[Draw(4)], unsigned(Draw(101)));
        PressRandomCell();
    }
    void ClearFlag()
    {
        ChooseEntry(FlagList(), 1);
        PressRandomCell();
    }
    void InsertUnit()
    {
        const int section = Draw(ZGeometry::kSectionCount);
        KeyTo(SectionCombo(), section);
        // Mostly rifles, which the hypothetical sections take too.
        KeyTo(Control<QComboBox>(Deploy(), "typeCombo"), Draw(2) ? 0 : Draw(10));
        Click(Control<QAbstractButton>(Deploy(), "insertButton"));
        ChooseEntry(SlotList(), Draw(6));
    }
    void FreeSlot()
    {
        KeyTo(SectionCombo(), Draw(ZGeometry::kSectionCount));
        ChooseEntry(SlotList(), Draw(6));
        Click(Control<QAbstractButton>(Deploy(), "deleteButton"));
    }
    /// A slot of a YES section that may be placed: a unit in sections 0 to
    /// 3, a rifle in the hypothetical sections.
    void PlaceUnit()
    {
        std::vector<std::pair<int, int>> candidates;
        for (int s = 0; s < ZGeometry::kSectionCount; ++s)
            for (int i = 0; i < ZGeometry::kSlotCount; ++i) {
                const std::string_view type = Doc().m_deploySlots[s][i].unitType.View();
                if (Doc().m_deploySections[s].yesNo == 0
                    && (s < 4 ? type != "FREE SLOT *" : type == "RIFLE           "))
                    candidates.emplace_back(s, i);
            }
        if (candidates.empty())
            return;
        const auto [section, slot] = candidates[Draw(int(candidates.size()))];
        KeyTo(SectionCombo(), section);
        ChooseEntry(SlotList(), slot);
        Click(Control<QAbstractButton>(Deploy(), "placeButton"));
        for (int i = 0; i < (section >= 4 ? 1 : 3); ++i)
            PressRandomCell();
    }
    void TypeValue()
    {
        KeyTo(SectionCombo(), Draw(4));
        auto* value = Control<QLineEdit>(Deploy(), "valueEdit");
        value->setFocus();
        value->selectAll();
        QTest::keyClicks(value, QString::number(Draw(100)));
    }
    void SwitchYesNo()
    {
        KeyTo(SectionCombo(), Draw(ZGeometry::kSectionCount));
        auto* yesNo = Control<QComboBox>(Deploy(), "yesNoCombo");
        KeyTo(yesNo, 1 - yesNo->currentIndex());
    }
    void LoadMap()
    {
        m_prompter.AnswerOpen(m_maps[Draw(2)]);
        Click(Control<QAbstractButton>(Scenario(), "loadMapButton"));
    }
    void OpenScenario()
    {
        m_prompter.AnswerOpen(m_scenario);
        Click(Control<QAbstractButton>(Scenario(), "openButton"));
    }
    void LoadDeployFile()
    {
        m_prompter.AnswerOpen(ZPathText::ToBytes(EditingRun::Fixture("deploy_two_rifles.txt")));
        Click(Control<QAbstractButton>(Deploy(), "loadButton"));
    }

    /// One edit drawn at random, finished. Returns its name for the trace.
    const char* RandomEdit()
    {
        struct Edit {
            const char* name;
            int weight;
            void (UndoRandomTest::*run)();
        };
        static constexpr Edit kEdits[] = {
            {"capture zone", 3, &UndoRandomTest::CaptureZone}, {"switch zone box", 2, &UndoRandomTest::SwitchZoneBox},
            {"place flag", 3, &UndoRandomTest::PlaceFlag},     {"clear flag", 2, &UndoRandomTest::ClearFlag},
            {"insert unit", 4, &UndoRandomTest::InsertUnit},   {"free slot", 1, &UndoRandomTest::FreeSlot},
            {"place unit", 4, &UndoRandomTest::PlaceUnit},     {"type value", 2, &UndoRandomTest::TypeValue},
            {"switch YES/NO", 2, &UndoRandomTest::SwitchYesNo}, {"load map", 1, &UndoRandomTest::LoadMap},
            {"open scenario", 1, &UndoRandomTest::OpenScenario}, {"load deploy file", 1, &UndoRandomTest::LoadDeployFile},
        };
        int total = 0;
        for (const Edit& edit : kEdits)
            total += edit.weight;
        int pick = Draw(total);
        for (const Edit& edit : kEdits) {
            if (pick < edit.weight) {
                (this->*edit.run)();
                return edit.name;
            }
            pick -= edit.weight;
        }
        return "";
    }

    std::mt19937 m_random;
    std::string m_maps[2];
    std::string m_scenario;
};

TEST_P(UndoRandomTest, UndoAllGivesTheStartAndRedoAllTheEnd)
{
    constexpr int kEdits = 40;
    const EditorState start = State();
    const std::string startFiles = Files();
    std::ostringstream trace;
    for (int i = 0; i < kEdits; ++i) {
        trace << RandomEdit() << "; ";
        ASSERT_FALSE(History().HasUnfinishedEdit()) << trace.str();
    }
    // Some edits end in a refusal and leave only a section chosen: a last
    // step makes the end a recorded state.
    Click(Control<QCheckBox>(Scenario(), "us2Box"));
    SCOPED_TRACE(trace.str());
    const EditorState end = State();
    const std::string endFiles = Files();
    const int steps = History().Stack().count();
    ASSERT_GT(steps, kEdits / 2);
    ASSERT_NE(endFiles, startFiles);

    for (int i = 0; i < steps; ++i)
        UndoAct()->trigger();
    EXPECT_FALSE(UndoAct()->isEnabled());
    EXPECT_EQ(Files(), startFiles);
    EXPECT_TRUE(State() == start);

    for (int i = 0; i < steps; ++i)
        RedoAct()->trigger();
    EXPECT_FALSE(RedoAct()->isEnabled());
    EXPECT_EQ(Files(), endFiles);
    EXPECT_TRUE(State() == end);

    // A new step after undos drops the steps that could have been redone.
    for (int i = 0; i < 3; ++i)
        UndoAct()->trigger();
    ASSERT_TRUE(RedoAct()->isEnabled());
    Click(Control<QCheckBox>(Scenario(), "us2Box"));
    EXPECT_FALSE(RedoAct()->isEnabled());
    EXPECT_EQ(History().Stack().count(), steps - 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRandomTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));
