/*
 * Gives each test a fresh form over its own document, plus short ways to reach the form's widgets
 * by object name. A test acts through real clicks and keys or writes m_doc directly, then compares
 * the widgets, m_doc, the dialogs recorded by m_prompter and the count in m_nRepaints.
 */
#pragma once

#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZScenarioForm.h"

#include "DrawnChanges.h"
#include "ScriptedPrompter.h"
#include "UserInput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

/// A scenario form on its own document, shown offscreen and initialised as
/// at start-up, with a scripted prompter and a repaint counter.
class ScenarioFormFixture : public ::testing::Test {
protected:
    ScenarioFormFixture()
    {
        CountDrawnChanges(m_document, m_nRepaints);
        m_form.show();
        m_form.OnInitialUpdate();
        // Reset last, so that tests count only their own changes and not those of showing and
        // initialising the form.
        m_nRepaints = 0;
    }

    template <typename W>
    W* Child(const char* name)
    {
        // EXPECT is used because ASSERT needs a function returning void; a wrong name or type is
        // therefore recorded and null is still returned.
        W* widget = m_form.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    QCheckBox* Box(const char* name) { return Child<QCheckBox>(name); }
    QListWidget* ZoneList() { return Child<QListWidget>("zoneList"); }
    QListWidget* FlagList() { return Child<QListWidget>("flagList"); }

    /// The eight zone boxes us1Box..ge4Box, by zone index.
    QCheckBox* ZoneBox(int z)
    {
        static const char* const kNames[8] = {"us1Box", "us2Box", "us3Box", "us4Box",
                                              "ge1Box", "ge2Box", "ge3Box", "ge4Box"};
        return Box(kNames[z]);
    }

    void Click(const char* buttonName) { ::Click(Child<QAbstractButton>(buttonName)); }

    static QStringList Entries(const QListWidget* list)
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }

    // Members are built in this order and destroyed in reverse: the form refers to m_document and
    // m_prompter, and m_document to m_doc, so each must come after what it uses.
    std::unique_ptr<CZovraneDoc> m_pDoc = std::make_unique<CZovraneDoc>();
    CZovraneDoc& m_doc = *m_pDoc;
    ScriptedPrompter m_prompter;
    ZDocument m_document{m_doc};
    ZScenarioForm m_form{m_document, m_prompter};
    int m_nRepaints = 0;
};

inline const QStringList kStartZoneEntries = {"DEPLOY US 1", "............", "............", "............",
                                              "DEPLOY GE 1", "............", "............", "............"};
