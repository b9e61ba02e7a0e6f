/*
 * Tracks whether the document differs from the state last known to hold nothing unsaved. On a
 * change OnChanged compares the two: when they are equal the file is removed, otherwise a new
 * record goes to the writer. m_bWritten tells that a record was handed over, so a removal is asked
 * for only then. Without both the folder and the lock no record is made, and changes lead only to
 * the message.
 */
#include "ZRecovery.h"

#include "ZRecoveryFolder.h"
#include "ZRecoveryWriter.h"
#include "recovery/core/ZRecoveryFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

ZRecovery::ZRecovery(ZDocument& document, QString folder, QObject* parent)
    : QObject(parent), m_document(document), m_strFolder(QDir::cleanPath(std::move(folder))),
      m_strName(ZRecoveryFolder::NewFileName()), m_pClean(document.Doc().HistoryCopy())
{
    m_pWriter = new ZRecoveryWriter(FilePath(), this);
    std::string error;
    if (!ZRecoveryFile::PrepareFolder(QFile::encodeName(m_strFolder).toStdString(), &error)) {
        m_strProblem = QString::fromLocal8Bit(error);
    } else {
        m_pLock = std::make_unique<QLockFile>(ZRecoveryFolder::LockPath(FilePath()));
        // Zero turns off expiry by age, so a copy that runs for a long time does not lose its lock
        // to another one.
        m_pLock->setStaleLockTime(0);
        m_bActive = m_pLock->tryLock(0);
        if (!m_bActive)
            m_strProblem = QStringLiteral("its lock file cannot be made");
    }
    connect(&m_document, &ZDocument::changed, this, &ZRecovery::OnChanged);
    connect(m_pWriter, &ZRecoveryWriter::writeFailed, this, &ZRecovery::OnWriteFailed);
    connect(m_pWriter, &ZRecoveryWriter::done, this, &ZRecovery::OnDone);
}

ZRecovery::~ZRecovery()
{
    if (m_bWritten)
        m_pWriter->Remove();
    // Deleted here and not left to the parent: QObject deletes children only after m_pLock is
    // gone, and the lock must outlast the file.
    delete m_pWriter; // carries out the removal first
    m_pWriter = nullptr;
    if (m_pLock)
        m_pLock->unlock();
}

QString ZRecovery::FilePath() const
{
    return m_strFolder + QLatin1Char('/') + m_strName;
}

void ZRecovery::SetPaths(const ZRecoveryPaths& paths)
{
    if (paths == m_paths)
        return;
    m_paths = paths;
    // The record kept names the files too: it follows them.
    if (m_bWritten)
        WriteRecord();
}

void ZRecovery::NothingUnsaved()
{
    m_pClean = m_document.Doc().HistoryCopy();
    if (m_bWritten)
        m_pWriter->Remove();
    m_bWritten = false;
}

void ZRecovery::CleanPointMoved()
{
    // With no state to compare with, OnChanged writes a record even when a change leads back to an
    // earlier state.
    m_pClean.reset();
}

void ZRecovery::OnChanged()
{
    if (!m_bActive)
        return Tell(m_strProblem);
    const CZovraneDoc& doc = m_document.Doc();
    if (m_pClean && doc == *m_pClean) {
        if (m_bWritten)
            m_pWriter->Remove();
        m_bWritten = false;
        return;
    }
    WriteRecord();
}

void ZRecovery::WriteRecord()
{
    m_pWriter->Write(ZRecoveryFormat::Write(m_document.Doc(), m_paths, QDateTime::currentSecsSinceEpoch()));
    m_bWritten = true;
}

void ZRecovery::OnWriteFailed(const QString& reason)
{
    Tell(reason);
}

void ZRecovery::OnDone(quint64 /*serial*/, bool ok)
{
    // Once a write goes through again, a later failure is told again.
    if (ok)
        m_bTold = false;
}

void ZRecovery::Tell(const QString& reason)
{
    // Two failures in a row give one message: a failed request leaves m_bTold set.
    if (m_bTold)
        return;
    m_bTold = true;
    emit message(QStringLiteral("The unsaved work cannot be kept for recovery: %1").arg(reason));
}
