// The deployment form's "Load": a deploy file read back into the roster.
#include "ZDeployForm.h"

#include "ui/core/ZPrompter.h"
#include "deploy/core/DeployReader.h"
#include "doc/ZEditMode.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZPathText.h"
#include "ui/qt/ZStepNames.h"
#include "ui/qt/ZUnsavedQuestion.h"

#include <optional>
#include <string>
#include <vector>

namespace {
// The open dialog (ZDOpenDlg): one filter matching every file, no name to start with.
ZFileDialogSpec DeployOpenDialog()
{
    return {"Open", "Deploy files", ""};
}

std::string Lines(const std::vector<std::string>& notes)
{
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : "\n") + note;
    return text;
}
} // namespace

void ZDeployForm::OnLoad()
{
    // What Load replaces is the roster: unsaved deploy work is asked about first.
    if (!ZUnsavedQuestion::MayDiscard(m_document.SavedFiles(), m_prompter, {ZSavedFiles::kDeployFile},
                                      [this](ZSavedFiles::File) { return SaveDeploy(); }))
        return;
    const std::optional<std::string> path =
        m_prompter.OpenFileName(m_document.DialogPlaces().Place(ZDialogPlaces::kDeploy, DeployOpenDialog()));
    if (path)
        LoadDeploy(*path);
}

// A file that cannot be read or is refused changes nothing. An accepted one
// replaces the roster, shows its dots and the current section, and ends any
// placement that was armed: the slot it named may hold another unit now.
void ZDeployForm::LoadDeploy(const std::string& path)
{
    const ZDeployReadResult result = LoadDeployFile(path);
    if (result.m_status == ZDeployReadResult::Status::kOtherKind) {
        m_prompter.ShowMessage(result.m_refusal.Message(ZPathText::FileName(path).toStdString()), kMessageStop);
        return;
    }
    if (!ApplyDeployFile(m_doc, result)) {
        const bool unreadable = result.m_status == ZDeployReadResult::Status::kUnreadable;
        m_prompter.ShowMessage(ZWindows1252::ToUtf8(result.m_strMessage), unreadable ? kMessageOk : kMessageStop);
        return;
    }
    ShowDeployMarkers(m_doc);
    ShowLoadedSection();
    m_doc.m_nUnitPlaceMode = ZEditMode::kPlaceIdle;
    m_doc.m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    m_doc.m_nPlaceCount = 0;
    ReturnToRest();
    m_document.Changed(ZDocument::kRoster | ZDocument::kDots | ZDocument::kModes);
    m_document.FileUsed(ZSavedFiles::kDeployFile, path);
    if (!result.m_notes.empty())
        m_prompter.ShowMessage(ZWindows1252::ToUtf8(Lines(result.m_notes)), kMessageInfo);
    emit stepDone(ZStepNames::LoadDeployFile(ZPathText::FileName(path)));
}

// The current section as a section change shows it. The list shows the
// section's own slots also when its word is NO: the entries it showed
// before belong to the roster just replaced.
void ZDeployForm::ShowLoadedSection()
{
    OnSelchangeSection();
    const int s = CurrentSection();
    if (s >= 0 && m_doc.m_deploySections[s].yesNo != kSectionYes)
        ShowSectionSlots(s);
}
