#include "ZDocument.h"

ZDocument::ZDocument(CZovraneDoc& doc, QObject* parent) : QObject(parent), m_doc(doc) {}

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
