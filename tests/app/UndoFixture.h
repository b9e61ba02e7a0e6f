#pragma once

#include "AppFixture.h"

#include "app/ZEditHistory.h"
#include "deploy/core/DeployWriter.h"
#include "deploy/qt/ZDeployForm.h"
#include "doc/ZDocSnapshot.h"
#include "doc/ZGeometry.h"
#include "doc/ZStringLineSink.h"
#include "scenario/core/ScenarioWriter.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <random>
#include <string>

/// A started editor driven through its own widgets, as a user does, with
/// what the undo tests compare: the editor's whole state and the two files
/// the writers make of it.
class UndoFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_workDir.isValid());
        StartActive();
    }

    ZEditHistory& History() const { return Frame().History(); }
    QAction* UndoAct() const { return History().UndoAction(); }
    QAction* RedoAct() const { return History().RedoAction(); }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

    /// A mouse click on entry row of list, scrolled into view first.
    static void ChooseEntry(QListWidget* list, int row)
    {
        QListWidgetItem* entry = list->item(row);
        ASSERT_NE(entry, nullptr);
        list->scrollToItem(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(entry).center());
    }

    /// Picks entry index of a drop-down list with the keys, as a user does.
    static void ChooseCombo(QComboBox* combo, int index)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }

    /// A left click on the middle of grid cell (row, col), the map scrolled
    /// so that the cell is in view.
    void PressCell(int row, int col)
    {
        CZovraneView& view = Frame().View();
        const QPoint map(col * ZGeometry::kGridCellSize + 30, row * ZGeometry::kGridCellSize + 30);
        const QSize size = view.viewport()->size();
        view.horizontalScrollBar()->setValue(map.x() - size.width() / 2);
        view.verticalScrollBar()->setValue(map.y() - size.height() / 2);
        const QPoint client = map - view.ScrollPosition();
        ASSERT_TRUE(view.viewport()->rect().contains(client));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, client);
    }

    /// The editor's state: the document and both forms.
    ZDocSnapshot State() const
    {
        ZDocSnapshot state = ZDocSnapshot::Take(Doc());
        Frame().DeployForm().FillState(state.m_deployForm);
        Frame().ScenarioForm().FillState(state.m_scenarioForm);
        return state;
    }

    /// The scenario file and the deploy file the writers make of the
    /// editor's state, as SAVE would write them.
    std::string Files() const
    {
        const auto field = [this](const char* name) {
            return Control<QLineEdit>(Scenario(), name)->text().toLatin1().toStdString();
        };
        ZStringLineSink scenario;
        ZStringLineSink deploy;
        EXPECT_TRUE(WriteScenarioFile(Doc(), field("nameEdit"), field("numberEdit"), field("mapNameEdit"), scenario));
        EXPECT_TRUE(WriteDeployFile(Doc(), deploy));
        return scenario.Bytes() + "=== deploy ===\n" + deploy.Bytes();
    }

    std::string WorkPath(const QString& name) const { return QFile::encodeName(m_workDir.filePath(name)).toStdString(); }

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

    QTemporaryDir m_workDir;
};
