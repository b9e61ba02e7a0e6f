// The scenario form's file commands: Load Map, SAVE and Open.
#include "ZScenarioForm.h"

#include "ui/core/ZPrompter.h"
#include "doc/ZAtomicSave.h"
#include "doc/ZFileLineSource.h"
#include "doc/ZFileWriter.h"
#include "doc/ZStringLineSink.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"
#include "scenario/core/ZScenarioIds.h"

#include <QLineEdit>

#include <filesystem>

namespace {
const char* const kCannotOpen = "File can not be opened.";
const char* const kCannotWrite = "Scenario file can not be written!";
constexpr int kScenarioLinesRead = 26;

// The map file dialog (ZOpenDlg) and the two scenario file dialogs
// (ZSDialogOpen, ZSDialogSave): one filter matching every file each.
ZFileDialogSpec MapOpenDialog()
{
    return {"Load Map", "Map files", "Map*.*"};
}
ZFileDialogSpec ScenarioOpenDialog()
{
    return {"Open", "Scenario files", "Scenario*.*"};
}
ZFileDialogSpec ScenarioSaveDialog()
{
    return {"Save As", "Scenario files", ""};
}

// The name of a path with its extension and without its folder, byte for byte.
std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toLatin1().toStdString();
}

// Reads the lines the scenario reader takes, only to learn whether the file
// reads without error, so that a failing file leaves the record unchanged.
bool ScenarioLinesReadable(const std::string& path)
{
    ZFileLineSource source(path);
    if (!source.IsOpen())
        return false;
    ZFixedText<60> line;
    for (int i = 0; i < kScenarioLinesRead && source.ReadString(line); ++i) {
    }
    return !source.Failed();
}
} // namespace

void ZScenarioForm::OnLoadMap()
{
    if (const std::optional<std::string> path = m_prompter.OpenFileName(MapOpenDialog())) {
        m_doc.m_strMapPath = *path;
        m_doc.m_strMapName = FileNameOf(*path);
        m_doc.m_szMapLoaded = m_doc.m_strMapName; // cut to its 7 characters
        ZFileLineSource source(m_doc.m_strMapPath);
        m_doc.m_nMapOpenResult = source.IsOpen() ? 1 : 0;
        m_doc.OnNewDocument();
        if (!source.IsOpen()) {
            ShowMessage(kCannotOpen, 0);
            return;
        }
        ReadMapFile(m_doc, source);
        if (source.Failed()) {
            // A read error part way: drop the half-read map, as a failed open leaves it.
            m_doc.OnNewDocument();
            ShowMessage(kCannotOpen, 0);
            return;
        }
    }
    ShowText(ZScenarioIds::kMapNameEdit, m_doc.m_strMapName);
    RequestRepaint();
}

void ZScenarioForm::OnSaveScenario()
{
    m_doc.m_strScenarioName = TextOf(m_ui.m_pNameEdit);
    m_doc.m_szScenarioNumber = TextOf(m_ui.m_pNumberEdit).substr(0, 3);
    const std::optional<std::string> path = m_prompter.SaveFileName(ScenarioSaveDialog());
    if (!path)
        return;

    ZStringLineSink sink;
    const bool composed = WriteScenarioFile(m_doc, m_doc.m_strScenarioName, m_doc.m_szScenarioNumber.View(),
                                            TextOf(m_ui.m_pMapNameEdit), sink);
    const bool saved = composed
                       && SaveAtomically(*path, [&](ZFileWriter& file) { return WriteBytes(file, sink.Bytes()); });
    m_doc.m_nScenarioOutResult = saved ? 1 : 0;
    if (!saved)
        ShowMessage(kCannotWrite, 16);
}

bool ZScenarioForm::WriteBytes(ZFileWriter& file, const std::string& bytes)
{
    return file.Write(bytes);
}

void ZScenarioForm::OnOpenScenario()
{
    const std::optional<std::string> path = m_prompter.OpenFileName(ScenarioOpenDialog());
    if (!path)
        return;
    m_doc.m_strScenarioPath = *path;
    if (!ScenarioLinesReadable(*path)) {
        m_doc.m_nScenarioInResult = 0;
        ShowMessage(kCannotOpen, 0);
        return;
    }
    ZFileLineSource source(*path);
    m_doc.m_nScenarioInResult = source.IsOpen() ? 1 : 0;
    if (!source.IsOpen()) {
        ShowMessage(kCannotOpen, 0);
        return;
    }
    ReadScenarioFile(m_doc, source, *this);
}
