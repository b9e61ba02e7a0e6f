// The names a user gives, from the field to the file and back, through the
// real widgets: the scenario name edit, the victory dialog opened by a press
// on the map through the real prompter, SAVE and Open. Names keep to one
// line of the file, cross as the game's Windows-1252 bytes, and a character
// Windows-1252 lacks is refused before the file is written.
#include "ScenarioFormFixture.h"
#include "QtFileText.h"

#include "app/ZQtPrompter.h"
#include "check/core/ZDocCheckInput.h"
#include "scenario/qt/ZPointsDlg.h"
#include "scenario/qt/ZVictoryDlg.h"
#include "ui/qt/ZPathText.h"
#include "ui/qt/ZWindows1252Text.h"
#include "view/qt/CZovraneView.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <string>

namespace {
const std::string kMapExample = std::string(ZOVRANE_FIXTURES) + "/map_worked_example.txt";

/// The file's lines without their CR LF; a CR or LF anywhere else fails.
QList<QByteArray> Lines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "the file ends with a line end";
    lines.removeLast();
    for (QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
        EXPECT_FALSE(line.contains('\r')) << line.toStdString();
    }
    return lines;
}

/// Replaces the edit's text by text the way a user pastes it: the whole
/// text selected, then Ctrl+V with text on the clipboard.
void Paste(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

/// Runs handler on the next victory dialog that opens modally.
class VictoryDialogWatch {
public:
    explicit VictoryDialogWatch(std::function<void(ZVictoryDlg&)> handler) : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<ZVictoryDlg*>(QApplication::activeModalWidget());
            if (!dialog || m_bDone)
                return;
            m_bDone = true;
            m_handler(*dialog);
        });
        m_timer.start(10);
    }
    bool Done() const { return m_bDone; }

private:
    std::function<void(ZVictoryDlg&)> m_handler;
    QTimer m_timer;
    bool m_bDone = false;
};

/// Answers every message box of the real prompter with OK and keeps its text.
class MessageBoxWatch {
public:
    MessageBoxWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                box->accept();
            }
        });
        m_timer.start(10);
    }
    QStringList m_texts;

private:
    QTimer m_timer;
};

} // namespace

class NameTexts : public ScenarioFormFixture {
protected:
    NameTexts()
    {
        m_view.resize(600, 400);
        m_view.OnInitialUpdate();
        m_view.show();
    }

    /// PLACE FLAG, then a press on grid cell column (row 0): the victory
    /// dialog opens, and the handler fills it.
    void PlaceFlag(std::function<void(ZVictoryDlg&)> handler, int column = 0)
    {
        VictoryDialogWatch watch(std::move(handler));
        ChooseEntry(FlagList(), 0);
        QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, QPoint(30 + 60 * column, 30));
        EXPECT_TRUE(watch.Done()) << "no victory dialog opened";
    }
    /// Makes the form the active window, so that its fields take the focus.
    void Activate()
    {
        m_form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_form));
    }
    /// Fills the victory dialog with name and points and leaves it with OK.
    static std::function<void(ZVictoryDlg&)> Answer(const QString& name, const QString& points)
    {
        return [name, points](ZVictoryDlg& dialog) {
            Paste(dialog.findChild<QLineEdit*>(QStringLiteral("victoryName")), name);
            dialog.findChild<QLineEdit*>(QStringLiteral("victoryPoints"))->setText(points);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("victoryOk")), Qt::LeftButton);
        };
    }

    QByteArray Save(const char* name)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        m_prompter.AnswerSave(ZPathText::ToBytes(path));
        Click("saveButton");
        return ReadWholeQFile(path);
    }

    QTemporaryDir m_dir;
    MessageBoxWatch m_boxes;
    ZQtPrompter m_realPrompter;
    CZovraneView m_view{m_document, m_realPrompter};
};

TEST_F(NameTexts, PastedLineBreaksAndTabsBecomeBlanksAndTheFileKeepsItsLines)
{
    struct Row {
        const char* pasted;
        const char* written;
    };
    const Row rows[] = {{"a\nb", "a b"}, {"a\r\nb", "a  b"}, {"a\tb", "a b"}};
    // Row i names victory location i, whose flag stands in column i.
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(testing::PrintToString(row.pasted));
        Paste(Edit("nameEdit"), QStringLiteral("Bridge ") + QString::fromLatin1(row.pasted));
        EXPECT_EQ(Edit("nameEdit")->text(), QStringLiteral("Bridge ") + QString::fromLatin1(row.written));
        PlaceFlag(Answer(QStringLiteral("Hill ") + QString::fromLatin1(row.pasted), QStringLiteral("20")), i);

        const QList<QByteArray> lines = Lines(Save("Scenario1"));
        ASSERT_EQ(lines.size(), 29);
        EXPECT_EQ(lines[0], QByteArray("29\tBridge ") + row.written);
        EXPECT_EQ(lines[2], "Map???");
        EXPECT_EQ(lines[11 + i], QByteArray("Hill ") + row.written + "\t\t\t" + QByteArray::number(i) + "\t0\t20");
        EXPECT_EQ(lines[12 + i], "None\t\t\t0\t0\t0");
        EXPECT_EQ(lines[28], "1800");
    }
}

TEST_F(NameTexts, Windows1252NamesRoundTripThroughTheForm)
{
    const QString scenarioName = QStringLiteral("Été € – l’Oise");
    const QString victoryName = QStringLiteral("Café – l’église €");
    Paste(Edit("nameEdit"), scenarioName);
    PlaceFlag(Answer(victoryName, QStringLiteral("20")));
    EXPECT_EQ(m_doc.m_victory[0].name.View(), "Caf\xE9 \x96 l\x92\xE9glise \x80");

    const QList<QByteArray> lines = Lines(Save("Scenario1"));
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(lines[0], "29\t\xC9t\xE9 \x80 \x96 l\x92Oise");
    EXPECT_EQ(lines[11], "Caf\xE9 \x96 l\x92\xE9glise \x80\t\t\t0\t0\t20");

    // Started again and opened: the fields, the overview and the victory
    // dialog show the names as typed.
    m_form.OnInitialUpdate();
    m_prompter.AnswerOpen(ZPathText::ToBytes(m_dir.filePath(QStringLiteral("Scenario1"))));
    Click("openButton");
    EXPECT_EQ(Edit("nameEdit")->text(), scenarioName);
    QString shownInOverview;
    m_form.m_runPointsDlg = [&](ZPointsDlg& dialog) {
        dialog.show();
        shownInOverview = dialog.findChild<QLineEdit*>(QStringLiteral("pointsName1"))->text();
        dialog.reject();
    };
    Click("namePointsButton");
    EXPECT_EQ(shownInOverview, victoryName);

    ChooseEntry(FlagList(), 1); // CLEAR FLAG: location 0 is the next placed
    QString preset;
    PlaceFlag([&](ZVictoryDlg& dialog) {
        preset = dialog.findChild<QLineEdit*>(QStringLiteral("victoryName"))->text();
        dialog.reject();
    });
    EXPECT_EQ(preset, victoryName);
    EXPECT_EQ(m_doc.m_victory[0].name.View(), "Caf\xE9 \x96 l\x92\xE9glise \x80") << "Cancel keeps the bytes";
}

TEST_F(NameTexts, SaveRefusesACharacterWithoutAByteBeforeAnythingIsWritten)
{
    Activate();
    Paste(Edit("nameEdit"), QStringLiteral("Gdańsk"));
    Click("saveButton");
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    const ZWindows1252Text::Encoded refused = ZWindows1252Text::ToBytes(QStringLiteral("Gdańsk"));
    EXPECT_EQ(m_prompter.m_messages[0].text, ZWindows1252Text::RefusalMessage(refused).toStdString());
    EXPECT_NE(m_prompter.m_messages[0].text.find("\"\xC5\x84\" (U+0144)"), std::string::npos)
        << "the message names the character in UTF-8";
    EXPECT_EQ(m_prompter.m_messages[0].type, 48);
    EXPECT_TRUE(m_prompter.m_saveSpecs.empty()) << "no file was asked for";
    EXPECT_EQ(m_doc.m_strScenarioName, "Empty Name");
    EXPECT_EQ(QApplication::focusWidget(), Edit("nameEdit"));
    EXPECT_EQ(Edit("nameEdit")->selectedText(), QStringLiteral("ń"));
}

// The deployment check reads the fields before any SAVE: as the game's
// bytes, a character without one standing as "?".
TEST_F(NameTexts, CheckReadsTheFieldsAsTheGameBytes)
{
    Paste(Edit("nameEdit"), QStringLiteral("Été € – Gdańsk \U0001F600"));
    const ZCheckInput input = CheckInputOf(m_doc);
    EXPECT_EQ(input.scenarioName, "\xC9t\xE9 \x80 \x96 Gda?sk ?");
    EXPECT_EQ(input.scenarioMap, "Map???");
    EXPECT_TRUE(m_prompter.m_messages.empty()) << "nothing is refused while the check reads";
}

TEST_F(NameTexts, VictoryDialogRefusesACharacterWithoutAByteOnOk)
{
    bool stayedOpen = false;
    QString selected;
    PlaceFlag([&](ZVictoryDlg& dialog) {
        Answer(QStringLiteral("Łódź"), QStringLiteral("20"))(dialog);
        stayedOpen = dialog.isVisible();
        selected = dialog.findChild<QLineEdit*>(QStringLiteral("victoryName"))->selectedText();
        dialog.reject();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(selected, QStringLiteral("Ł"));
    // The real prompter shows the message, UTF-8, as written.
    ASSERT_EQ(m_boxes.m_texts.size(), 1);
    EXPECT_EQ(m_boxes.m_texts[0], ZWindows1252Text::RefusalMessage(ZWindows1252Text::ToBytes(QStringLiteral("Ł"))));
    EXPECT_EQ(m_doc.m_victory[0].name.View(), "None") << "Cancel after the refusal keeps the preset";
}

// A map file's name is bytes in the locale's encoding: the field shows it as
// the locale reads it, and the scenario stores and compares it in the game's
// bytes, so a map saved with a scenario matches when the scenario is read.
TEST_F(NameTexts, NonAsciiMapNameShowsAsTheLocaleReadsItAndMatchesOnReading)
{
    const QString mapPath = m_dir.filePath(QStringLiteral("Carré"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kMapExample), mapPath));
    m_prompter.AnswerOpen(ZPathText::ToBytes(mapPath));
    Click("loadMapButton");
    EXPECT_EQ(Edit("mapNameEdit")->text(), QStringLiteral("Carré"));
    EXPECT_EQ(m_doc.m_szMapLoaded.View(), "Carr\xE9");

    const QList<QByteArray> lines = Lines(Save("Scenario1"));
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(lines[2], "Carr\xE9");

    Edit("mapNameEdit")->clear();
    m_prompter.AnswerOpen(ZPathText::ToBytes(m_dir.filePath(QStringLiteral("Scenario1"))));
    Click("openButton");
    EXPECT_TRUE(m_prompter.m_messages.empty()) << m_prompter.m_messages[0].text;
    EXPECT_EQ(Edit("mapNameEdit")->text(), QStringLiteral("Carré"));

    // Another map loaded: the mismatch message quotes both names in UTF-8.
    const QString otherPath = m_dir.filePath(QStringLiteral("Forêt"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kMapExample), otherPath));
    m_prompter.AnswerOpen(ZPathText::ToBytes(otherPath));
    Click("loadMapButton");
    m_prompter.AnswerOpen(ZPathText::ToBytes(m_dir.filePath(QStringLiteral("Scenario1"))));
    Click("openButton");
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(QString::fromStdString(m_prompter.m_messages[0].text),
              QStringLiteral("You have : Forêt loaded in the Map View.\nPlease load Map file : Carré , "
                             "to reflect the Senario information correctly."));
}

// The map-name field is none the user can edit: a map named with a
// character the game's files cannot hold is refused at Load Map, naming
// it, and SAVE goes on to ask for its file.
TEST_F(NameTexts, MapNameWithoutBytesIsRefusedOnLoadNotOnSave)
{
    Activate();
    const QString mapPath = m_dir.filePath(QStringLiteral("Mapж"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kMapExample), mapPath));
    m_prompter.AnswerOpen(ZPathText::ToBytes(mapPath));
    Click("loadMapButton");
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_NE(m_prompter.m_messages[0].text.find("\"ж\" (U+0436)"), std::string::npos) << m_prompter.m_messages[0].text;
    EXPECT_EQ(Edit("mapNameEdit")->text(), QStringLiteral("Map???"));

    Click("saveButton");
    EXPECT_EQ(m_prompter.m_messages.size(), 1u) << "SAVE refuses nothing";
    EXPECT_EQ(m_prompter.m_saveSpecs.size(), 1u);
}
