// The scenario form's file commands: Load Map, SAVE and Open.
#include "ZScenarioForm.h"

#include "ui/core/ZPrompter.h"
#include "doc/ZAtomicSave.h"
#include "doc/ZReadRefusal.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"
#include "scenario/qt/ZDialogExchange.h"
#include "ui/qt/ZPathText.h"
#include "ui/qt/ZStepNames.h"
#include "ui/qt/ZUnsavedQuestion.h"

#include <QLineEdit>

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

} // namespace

void ZScenarioForm::OnLoadMap()
{
    const std::optional<std::string> path =
        m_prompter.OpenFileName(m_document.DialogPlaces().Place(ZDialogPlaces::kMap, MapOpenDialog()));
    if (path) {
        LoadMap(*path);
        return;
    }
    // A cancelled dialog shows the map's name again and is a step too.
    const ZDocument::Batch batch(m_document);
    ShowMapFileName();
    m_document.Changed(ZDocument::kMap);
    emit stepDone(ZStepNames::LoadMap(QString()));
}

void ZScenarioForm::LoadMap(const std::string& path)
{
    const ZMapReadResult map = LoadMapFile(path);
    if (map.outcome == ZReadOutcome::kRefused) {
        ShowRefusal(path, map.refusal);
        return;
    }
    ApplyMapFile(m_doc, map);
    // A read error part way is told as a failed open, and leaves the map as
    // a failed open does: blanked with no repaint, the field as it was, the
    // map loaded named (which the check reads).
    if (map.outcome != ZReadOutcome::kRead) {
        m_document.Changed(ZDocument::kTexts);
        ShowMessage(kCannotOpen, kMessageOk);
    } else {
        const ZDocument::Batch batch(m_document);
        ShowMapFileName();
        // The read starts with the new-document reset.
        m_document.Changed(ZDocument::kAll);
        m_document.DialogPlaces().NoteUsed(ZDialogPlaces::kMap, path);
    }
    emit stepDone(ZStepNames::LoadMap(ZPathText::FileName(path)));
}

// A file plainly of another kind: nothing changed, and the message says what it looks like.
void ZScenarioForm::ShowRefusal(const std::string& path, const ZReadRefusal& refusal)
{
    ShowMessage(refusal.Message(ZPathText::FileName(path).toStdString()), kMessageStop);
}

// File names are bytes in the locale's encoding: the field shows the name as
// the user's file manager does.
void ZScenarioForm::ShowMapFileName()
{
    m_ui.m_pMapNameEdit->setText(ZPathText::ToQString(m_doc.m_strMapName));
}

void ZScenarioForm::OnSaveScenario()
{
    SaveScenarioAs();
}

bool ZScenarioForm::SaveScenario()
{
    return Save(false);
}

bool ZScenarioForm::SaveScenarioAs()
{
    return Save(true);
}

bool ZScenarioForm::Save(bool askName)
{
    // The fields are written in the game's Windows-1252 bytes. A character
    // without one is refused before anything changes or is asked.
    ZDialogExchange exchange(m_prompter);
    const std::optional<std::string> name =
        exchange.GameText(QString::fromStdString(m_doc.m_strNameText), m_ui.m_pNameEdit);
    const std::optional<std::string> number =
        name ? exchange.GameText(QString::fromStdString(m_doc.m_strNumberText), m_ui.m_pNumberEdit) : std::nullopt;
    if (!number)
        return false;
    // The map name is no field the user can change: never a reason to refuse.
    // Load Map refuses a name without Windows-1252 bytes, so none is lost here.
    const std::string mapName = ZWindows1252::FromUtf8(m_doc.m_strMapNameText);
    m_doc.m_strScenarioName = *name;
    m_doc.m_szScenarioNumber = number->substr(0, 3);
    m_document.Changed(ZDocument::kTexts);
    const std::optional<std::string> path =
        m_document.SaveTarget(ZSavedFiles::kScenarioFile, askName, m_prompter, ScenarioSaveDialog());
    bool written = false;
    if (path) {
        const std::string bytes =
            WriteScenarioFile(m_doc, m_doc.m_strScenarioName, m_doc.m_szScenarioNumber.View(), mapName);
        written = SaveAtomically(*path, bytes);
        if (written) {
            m_document.FileUsed(ZSavedFiles::kScenarioFile, *path);
        } else {
            ShowMessage(kCannotWrite, kMessageStop);
        }
    }
    emit unrecordedChange();
    return written;
}

void ZScenarioForm::OnOpenScenario()
{
    // What Open replaces is the scenario: unsaved scenario work is asked about first.
    if (!ZUnsavedQuestion::MayDiscard(m_document.SavedFiles(), m_prompter, {ZSavedFiles::kScenarioFile},
                                      [this](ZSavedFiles::File) { return SaveScenario(); }))
        return;
    const std::optional<std::string> path =
        m_prompter.OpenFileName(m_document.DialogPlaces().Place(ZDialogPlaces::kScenario, ScenarioOpenDialog()));
    if (path)
        OpenScenario(*path);
}

void ZScenarioForm::OpenScenario(const std::string& path)
{
    const ZScenarioReadResult result = LoadScenarioFile(path);
    if (result.m_outcome == ZReadOutcome::kRefused) {
        ShowRefusal(path, result.m_refusal);
        return;
    }
    if (!result.Read()) {
        ShowMessage(kCannotOpen, kMessageOk);
        return;
    }
    std::string mismatch;
    {
        // What the file held is one change of the whole document.
        const ZDocument::Batch batch(m_document);
        mismatch = ApplyScenarioFile(m_doc, result);
        // The name and number fields show the file's texts, which starts
        // their own undo afresh.
        ShowText(m_ui.m_pNameEdit, m_doc.m_strScenarioName);
        ShowText(m_ui.m_pNumberEdit, m_doc.m_szScenarioNumber.View());
        ShowDocument();
        m_document.Changed(ZDocument::kAll);
    }
    m_document.FileUsed(ZSavedFiles::kScenarioFile, path);
    if (!mismatch.empty())
        ShowMessage(mismatch, kMessageInfo);
    emit stepDone(ZStepNames::OpenScenario(ZPathText::FileName(path)));
}
