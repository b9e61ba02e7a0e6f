/*
 * Gives each test a live deployment form on its own document, with a scripted prompter passed in
 * to answer its questions. SetUp builds and shows the form before looking up the controls, so a
 * derived SetUp calls it first. InsertUnit goes through the widgets, while UnitType, Value and
 * PlacePosition go straight to the document, so a test can compare what is shown with what is
 * stored.
 */
#pragma once

#include "DrawnChanges.h"
#include "RosterPlace.h"
#include "ScriptedPrompter.h"
#include "UserInput.h"
#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// A shown, initialised deployment form over a fresh document, with the
/// controls found by their object names and helpers that drive them the
/// way a user does.
class DeployFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form = MakeForm();
        CountDrawnChanges(m_document, m_nRepaints);
        m_form->OnInitialUpdate();
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        m_save = Find<QPushButton>("saveButton");
        m_section = Find<QComboBox>("sectionCombo");
        m_value = Find<QLineEdit>("valueEdit");
        m_list = Find<QListWidget>("slotList");
        m_type = Find<QComboBox>("typeCombo");
        m_yesNo = Find<QComboBox>("yesNoCombo");
        m_insert = Find<QPushButton>("insertButton");
        m_delete = Find<QPushButton>("deleteButton");
        m_place = Find<QPushButton>("placeButton");
        m_doNothing = Find<QPushButton>("doNothingButton");
        m_showOne = Find<QPushButton>("showOneButton");
    }

    // Runs from SetUp, not a constructor, so a derived fixture's override takes effect.
    virtual std::unique_ptr<ZDeployForm> MakeForm() { return std::make_unique<ZDeployForm>(m_document, m_prompter); }

    template <class T>
    T* Find(const char* name)
    {
        T* widget = m_form->findChild<T*>(QString::fromLatin1(name));
        // Not fatal: a missing control fails the test, but null is still returned.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    /// A mouse click on entry row of the slot list.
    void ClickSlot(int row) { ChooseEntry(m_list, row); }

    /// Picks a unit type, turns "Insert into List" on and clicks the slot.
    void InsertUnit(int typeIndex, int row)
    {
        Pick(m_type, typeIndex);
        Click(m_insert);
        ClickSlot(row);
    }

    // Characters outside Latin-1, such as the euro sign, are lost here; compare the item's text
    // directly for those.
    std::string Entry(int row) const { return m_list->item(row)->text().toLatin1().toStdString(); }
    std::string UnitType(int section, int slot) const { return m_doc->m_deploySlots[section][slot].unitType.Str(); }
    std::string Value(int section) const { return m_doc->m_deploySections[section].value.Str(); }

    // Position is 0 to 2 for a unit; row 1, col 1 is marker cell 1 * 25 + 1 = 26.
    void PlacePosition(int section, int slot, int position, int row, int col)
    {
        PlaceAt(*m_doc, section, slot, position, row, col);
    }

    // Declaration order matters: m_document refers to *m_doc and the form uses m_document and
    // m_prompter, so the form must be destroyed first.
    std::unique_ptr<CZovraneDoc> m_doc = std::make_unique<CZovraneDoc>();
    ZDocument m_document{*m_doc};
    ScriptedPrompter m_prompter;
    std::unique_ptr<ZDeployForm> m_form;
    int m_nRepaints = 0;

    QPushButton* m_save = nullptr;
    QComboBox* m_section = nullptr;
    QLineEdit* m_value = nullptr;
    QListWidget* m_list = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_yesNo = nullptr;
    QPushButton* m_insert = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_place = nullptr;
    QPushButton* m_doNothing = nullptr;
    QPushButton* m_showOne = nullptr;
};
