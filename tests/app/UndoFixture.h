#pragma once

#include "EditingRunFixture.h"

#include "app/ZEditHistory.h"
#include "deploy/core/DeployWriter.h"
#include "EditorState.h"
#include "scenario/core/ScenarioWriter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <random>
#include <string>

/// The driven editor of EditingRunFixture with what the undo tests compare:
/// the editor's whole state and the two files the writers make of it.
class UndoFixture : public EditingRunFixture {
protected:
    ZEditHistory& History() const { return Frame().History(); }
    QAction* UndoAct() const { return History().UndoAction(); }
    QAction* RedoAct() const { return History().RedoAction(); }

    QListWidget* ZoneList() const { return Control<QListWidget>(Scenario(), "zoneList"); }
    QListWidget* FlagList() const { return Control<QListWidget>(Scenario(), "flagList"); }
    QListWidget* SlotList() const { return Control<QListWidget>(Deploy(), "slotList"); }
    QComboBox* SectionCombo() const { return Control<QComboBox>(Deploy(), "sectionCombo"); }

    /// A key pressed where the keyboard focus is, as a user presses it.
    static void KeyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    /// "PLACE FLAG", the victory dialog answered with name and points, and
    /// a press on grid cell (row, col).
    void PlaceFlag(const std::string& name, unsigned points, int row, int col)
    {
        ChooseEntry(FlagList(), 0);
        m_prompter.AnswerVictory(true, name, points);
        PressCell(row, col);
    }
    /// Zone list entry chosen and its two corners pressed.
    void CaptureZone(int entry, int row1, int col1, int row2, int col2)
    {
        ChooseEntry(ZoneList(), entry);
        PressCell(row1, col1);
        PressCell(row2, col2);
    }
    /// A rifle into slot of the shown section.
    void InsertRifle(int slot)
    {
        KeyTo(Control<QComboBox>(Deploy(), "typeCombo"), 0);
        Click(Control<QAbstractButton>(Deploy(), "insertButton"));
        ChooseEntry(SlotList(), slot);
    }
    /// Slot chosen and "Place on Map" clicked: the presses on the map follow.
    void ArmPlacement(int slot)
    {
        ChooseEntry(SlotList(), slot);
        Click(Control<QAbstractButton>(Deploy(), "placeButton"));
    }

    /// The editor's state: the document and what both forms show.
    EditorState State() const
    {
        return {Doc().HistoryCopy(), EditorState::Shown(Frame().DeployForm(), Frame().ScenarioForm())};
    }

    /// The scenario file and the deploy file the writers make of the
    /// editor's state, as SAVE would write them.
    std::string Files() const
    {
        const auto field = [this](const char* name) {
            return Control<QLineEdit>(Scenario(), name)->text().toLatin1().toStdString();
        };
        return WriteScenarioFile(Doc(), field("nameEdit"), field("numberEdit"), field("mapNameEdit")) +
               "=== deploy ===\n" + WriteDeployFile(Doc());
    }

    std::string WorkPath(const QString& name) const { return ZPathText::ToBytes(m_workDir.filePath(name)); }

    /// A map file of all 45 rows of 75 tiles, drawn from seed.
    std::string WriteMap(const QString& name, unsigned seed) const
    {
        std::mt19937 random(seed);
        std::string text = "Map header\n\n45\n\n\n\n\n\n";
        for (int r = 0; r < ZGeometry::kMapRows; ++r) {
            for (int c = 0; c < ZGeometry::kMapColumns; ++c)
                text += std::to_string(random() % 1170) + " ";
            text += "\n";
        }
        text += "end\n";
        QFile file(m_workDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        return WorkPath(name);
    }
};
