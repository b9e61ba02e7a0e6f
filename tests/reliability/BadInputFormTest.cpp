// Every bad input of the tables through the scenario form's real commands:
// Load Map and Open, clicked, with the file dialog answered by the
// scripted prompter.
#include "BadInputSupport.h"
#include "DrawnChanges.h"
#include "ScriptedPrompter.h"
#include "UserInput.h"
#include "SpareUser.h"

#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using BadInput::Row;

namespace {
const char* const kCannotOpen = "File can not be opened.";

// What a name field shows of the game's bytes: their Windows-1252
// characters, a control character (a lone CR, say) as a blank.
QString Shown(const std::string& bytes)
{
    QString text = ZWindows1252Text::ToQString(bytes);
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    return text;
}

class FormCommandTest : public ::testing::TestWithParam<Row> {
protected:
    FormCommandTest()
    {
        CountDrawnChanges(m_document, m_nRepaints);
        m_form.show();
        m_form.OnInitialUpdate();
    }

    /// Makes the row's input, chooses it in the dialog of the button and
    /// clicks the button; false when the test ran as another user instead
    /// (SpareUser), and the caller returns.
    bool Run(const char* buttonName)
    {
        const Row& row = GetParam();
        if (row.needsPermissions && SpareUser::RanTheTest())
            return false;
        EXPECT_TRUE(m_dir.isValid());
        const std::string path = row.make(m_dir.path().toStdString());
        m_strPath = path;
        m_strFileName = QFile::decodeName(QByteArray::fromStdString(path)).section(QLatin1Char('/'), -1).toStdString();
        m_prompter.AnswerOpen(path);
        auto* button = m_form.findChild<QPushButton*>(QString::fromLatin1(buttonName));
        EXPECT_NE(button, nullptr);
        const long long before = BadInput::BytesReadSoFar();
        ::Click(button);
        const long long after = BadInput::BytesReadSoFar();
        if (row.huge && before >= 0) {
            EXPECT_LT(after - before, BadInput::kReadAllowance) << "the command read far more than it needs";
        }
        return true;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const auto& message : m_prompter.m_messages)
            texts.push_back(message.text);
        return texts;
    }

    /// The one message of a file that does not open, with the OK button.
    void ExpectCannotOpen() const
    {
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        EXPECT_EQ(m_prompter.m_messages[0].text, kCannotOpen);
        EXPECT_EQ(m_prompter.m_messages[0].type, 0);
    }

    /// The one message of a file refused as plainly of another kind than wanted.
    void ExpectRefused(const char* wanted) const
    {
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        EXPECT_EQ(m_prompter.m_messages[0].text, BadInput::RefusalMessage(GetParam(), wanted, m_strFileName));
        EXPECT_EQ(m_prompter.m_messages[0].type, 16);
    }

    QString EditText(const char* name) const
    {
        const auto* edit = m_form.findChild<QLineEdit*>(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("<no edit>");
    }

    QTemporaryDir m_dir;
    std::unique_ptr<CZovraneDoc> m_pDoc = std::make_unique<CZovraneDoc>();
    CZovraneDoc& m_doc = *m_pDoc;
    ZDocument m_document{m_doc};
    ScriptedPrompter m_prompter;
    ZScenarioForm m_form{m_document, m_prompter};
    int m_nRepaints = 0;
    std::string m_strPath;     ///< the row's file, as the dialog gives it
    std::string m_strFileName; ///< the name of the row's file, as the dialog shows it
};

class LoadMapTest : public FormCommandTest {};
class OpenScenarioTest : public FormCommandTest {};
} // namespace

TEST_P(LoadMapTest, GivesItsOutcome)
{
    // An earlier map, so that a failed load shows what it leaves.
    m_doc.m_mapCells[0].tile = 5;
    if (!Run("loadMapButton"))
        return;
    const Row& row = GetParam();
    if (!row.looksLike.empty() || !row.nameChar.empty()) {
        ExpectRefused("map");
        EXPECT_EQ(m_doc.m_mapCells[0].tile, 5) << "the map stays";
        EXPECT_EQ(EditText("mapNameEdit"), QStringLiteral("Map???"));
        EXPECT_EQ(m_nRepaints, 0);
        return;
    }
    if (row.unopenable) {
        ExpectCannotOpen();
        EXPECT_EQ(m_doc.m_mapCells[0].tile, ZGeometry::kEmptyTile) << "the map is blanked before the message";
        EXPECT_EQ(EditText("mapNameEdit"), QStringLiteral("Map???")) << "the field keeps its text";
        return;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "a map file that opens is read without a word";
    // A file name is shown as the locale decodes it.
    EXPECT_EQ(EditText("mapNameEdit"), QFile::decodeName(QByteArray::fromStdString(m_doc.m_strMapName)));
    EXPECT_EQ(m_nRepaints, 1);
    row.check(m_doc);
    if (row.checkRead)
        row.checkRead(LoadMapFile(m_strPath));
}

TEST_P(OpenScenarioTest, GivesItsOutcome)
{
    if (!Run("openButton"))
        return;
    const Row& row = GetParam();
    if (!row.looksLike.empty() || !row.nameChar.empty()) {
        ExpectRefused("scenario");
        EXPECT_EQ(m_doc.m_strScenarioName, "Empty Name") << "the record is unchanged";
        EXPECT_EQ(EditText("nameEdit"), QStringLiteral("Empty Name"));
        EXPECT_EQ(m_nRepaints, 0);
        return;
    }
    if (row.unopenable) {
        ExpectCannotOpen();
        EXPECT_EQ(m_doc.m_strScenarioName, "Empty Name") << "the record is unchanged";
        EXPECT_EQ(EditText("nameEdit"), QStringLiteral("Empty Name"));
        return;
    }
    if (row.messages) {
        EXPECT_EQ(Messages(), *row.messages);
    }
    for (const auto& message : m_prompter.m_messages)
        EXPECT_EQ(message.type, 64) << "only the map mismatch may speak: " << message.text;
    EXPECT_EQ(EditText("nameEdit"), Shown(m_doc.m_strScenarioName));
    EXPECT_EQ(EditText("numberEdit"), ZWindows1252Text::ToQString(m_doc.m_szScenarioNumber.View()));
    EXPECT_EQ(EditText("flagsLeftEdit"), ZWindows1252Text::ToQString(m_doc.m_szFlagsLeft.View()));
    EXPECT_EQ(EditText("flagsPlacedEdit"), ZWindows1252Text::ToQString(m_doc.m_szFlagsPlaced.View()));
    row.check(m_doc);
}

INSTANTIATE_TEST_SUITE_P(MapFiles, LoadMapTest, ::testing::ValuesIn(BadInput::MapRows()), BadInput::RowName());
INSTANTIATE_TEST_SUITE_P(ScenarioFiles, OpenScenarioTest, ::testing::ValuesIn(BadInput::ScenarioRows()),
                         BadInput::RowName());
