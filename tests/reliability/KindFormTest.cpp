// The kind table through the editor's three readers, clicked: Load Map and
// Open in the scenario form, Load in the deployment form. A file plainly of
// another kind is refused with one message that says what it looks like,
// and nothing changes; every other file is read.
#include "BadInputSupport.h"
#include "DrawnChanges.h"
#include "ScriptedPrompter.h"
#include "UserInput.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZScenarioForm.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

using BadInput::KindRow;

namespace {
class KindFormTest : public ::testing::TestWithParam<std::tuple<KindRow, std::string>> {
protected:
    KindFormTest()
    {
        CountDrawnChanges(m_document, m_nRepaints);
        m_scenarioForm.OnInitialUpdate();
        m_deployForm.OnInitialUpdate();
        m_scenarioForm.show();
        m_deployForm.show();
    }

    /// Chooses the row's file, named File07, in the dialog of the reader's button and clicks it.
    void Read(const std::string& reader)
    {
        ASSERT_TRUE(m_dir.isValid());
        const std::string path = m_dir.filePath(QStringLiteral("File07")).toStdString();
        ASSERT_TRUE(WriteWholeFile(path, std::get<0>(GetParam()).bytes));
        m_prompter.AnswerOpen(path);
        const char* button = reader == "map" ? "loadMapButton" : reader == "scenario" ? "openButton" : "loadButton";
        QWidget* form = reader == "deploy" ? static_cast<QWidget*>(&m_deployForm) : &m_scenarioForm;
        auto* target = form->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(target, nullptr) << button;
        // The deployment form's Load is no button the user sees: its click is the command.
        if (!target->isVisible())
            target->click();
        else
            ::Click(target);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CZovraneDoc> m_pDoc = std::make_unique<CZovraneDoc>();
    CZovraneDoc& m_doc = *m_pDoc;
    ZDocument m_document{m_doc};
    ScriptedPrompter m_prompter;
    ZScenarioForm m_scenarioForm{m_document, m_prompter};
    ZDeployForm m_deployForm{m_document, m_prompter};
    int m_nRepaints = 0;
};
} // namespace

TEST_P(KindFormTest, RefusesAFilePlainlyOfAnotherKindAndReadsTheRest)
{
    const auto& [row, reader] = GetParam();
    m_doc.m_mapCells[0].tile = 5; // an earlier map
    const auto before = m_doc.HistoryCopy();
    Read(reader);
    if (!row.looksLike.empty() && row.looksLike != reader) {
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        EXPECT_EQ(m_prompter.m_messages[0].text, BadInput::RefusalMessage(BadInput::AsRefusedRow(row), reader, "File07"));
        EXPECT_EQ(m_prompter.m_messages[0].type, 16);
        EXPECT_TRUE(*m_doc.HistoryCopy() == *before) << "nothing changes";
        EXPECT_EQ(m_nRepaints, 0);
        return;
    }
    for (const auto& message : m_prompter.m_messages)
        EXPECT_EQ(message.text.find(" looks like a "), std::string::npos) << message.text;
    if (row.looksLike == reader) {
        for (const auto& message : m_prompter.m_messages)
            EXPECT_NE(message.type, 16) << "a file of the reader's own kind is read: " << message.text;
        EXPECT_FALSE(*m_doc.HistoryCopy() == *before) << "the file was read";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindFormTest,
                         ::testing::Combine(::testing::ValuesIn(BadInput::KindRows()),
                                            ::testing::ValuesIn(BadInput::KindReaders())),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + "_as_" + std::get<1>(info.param);
                         });
