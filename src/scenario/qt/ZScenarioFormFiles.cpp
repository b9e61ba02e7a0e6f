// The scenario form's file commands: Load Map, SAVE and Open.
#include "ZScenarioForm.h"

#include "ui/core/ZPrompter.h"
#include "doc/ZAtomicSave.h"
#include "doc/ZFileWriter.h"
#include "doc/ZStringLineSink.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"
#include "scenario/core/ZScenarioIds.h"

#include <QLineEdit>

#include <algorithm>

namespace {
const char* const kCannotOpen = "File can not be opened.";
const char* const kCannotWrite = "Scenario file can not be written!";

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

std::string TextOf(const QLineEdit* edit)
{
    return edit->text().toLatin1().toStdString();
}
} // namespace

ZCheckInput ZScenarioForm::CheckInput() const
{
    ZCheckInput input;
    const std::array<bool, ZGeometry::kZoneCount> on = ZonesOn();
    std::copy(on.begin(), on.end(), input.zoneOn);
    input.scenarioName = TextOf(m_ui.m_pNameEdit);
    input.scenarioMap = TextOf(m_ui.m_pMapNameEdit);
    input.mapLoaded = m_doc.m_szMapLoaded.Str();
    return input;
}

void ZScenarioForm::OnLoadMap()
{
    if (const std::optional<std::string> path = m_prompter.OpenFileName(MapOpenDialog())) {
        // A read error part way is told as a failed open, and leaves the map as a failed open does.
        if (LoadMapFile(m_doc, *path) != ZReadOutcome::kRead) {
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
    if (LoadScenarioFile(m_doc, *path, *this) != ZReadOutcome::kRead)
        ShowMessage(kCannotOpen, 0);
}
