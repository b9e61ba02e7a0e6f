/*
 * Turns edits of the plain document into one change signal, and ties the saved state and the
 * dialog places to the file last used. Changed emits at once or, while a Batch lives, adds the
 * parts to a pending set that the outermost Batch hands back to it on ending.
 */
#include "ZDocument.h"

#include "ui/qt/ZPathText.h"

namespace {
ZDialogPlaces::Kind KindOf(ZSavedFiles::File file)
{
    return file == ZSavedFiles::kScenarioFile ? ZDialogPlaces::kScenario : ZDialogPlaces::kDeploy;
}
} // namespace

ZDocument::ZDocument(CZovraneDoc& doc, QObject* parent) : QObject(parent), m_doc(doc), m_savedFiles(doc)
{
    // First among the listeners: whoever follows a change sees the saved
    // state that goes with it.
    connect(this, &ZDocument::changed, &m_savedFiles, &ZSavedFiles::Refresh);
}

void ZDocument::FileUsed(ZSavedFiles::File file, const std::string& path)
{
    m_savedFiles.SetFileSaved(file, ZPathText::ToQString(path));
    m_dialogPlaces.NoteUsed(KindOf(file), path);
}

std::optional<std::string> ZDocument::SaveTarget(ZSavedFiles::File file, bool askName, ZPrompter& prompter,
                                                 const ZFileDialogSpec& dialog)
{
    const QString known = m_savedFiles.FilePath(file);
    if (!askName && !known.isEmpty())
        return ZPathText::ToBytes(known);
    return prompter.SaveFileName(m_dialogPlaces.Place(KindOf(file), dialog));
}

void ZDocument::Changed(Parts parts)
{
    if (m_nBatchDepth > 0) {
        m_pending |= parts;
        return;
    }
    if (parts)
        emit changed(parts);
}

ZDocument::Batch::Batch(ZDocument& document) : m_document(document)
{
    ++m_document.m_nBatchDepth;
}

ZDocument::Batch::~Batch()
{
    if (--m_document.m_nBatchDepth > 0)
        return;
    // Taken and cleared before the signal goes out: a listener that opens a Batch of its own would
    // otherwise announce the same parts again.
    const Parts parts = m_document.m_pending;
    m_document.m_pending = {};
    m_document.Changed(parts);
}
