#include "ZDocument.h"

ZDocument::ZDocument(CZovraneDoc& doc, QObject* parent) : QObject(parent), m_doc(doc), m_savedFiles(doc)
{
    // First among the listeners: whoever follows a change sees the saved
    // state that goes with it.
    connect(this, &ZDocument::changed, &m_savedFiles, &ZSavedFiles::Refresh);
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
    const Parts parts = m_document.m_pending;
    m_document.m_pending = {};
    m_document.Changed(parts);
}
