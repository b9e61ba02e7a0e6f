#pragma once

#include "recovery/core/ZRecoveryRecord.h"
#include "ui/qt/ZDocument.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class ZRecoveryWriter;

/// Keeps this copy's unsaved work in its own recovery file: after every
/// change of the document the state is put into a record here, on the
/// thread that changes the document (cheap), and written by a
/// ZRecoveryWriter on a thread of its own. While the document is as it
/// was when nothing was unsaved, there is no file. The file's lock is held
/// while this object lives, and its end (a clean exit) removes both.
class ZRecovery : public QObject {
    Q_OBJECT

public:
    /// The document as it is now counts as holding nothing unsaved. folder
    /// is made private to the user when it is not.
    ZRecovery(ZDocument& document, QString folder, QObject* parent = nullptr);
    ~ZRecovery() override;

    /// This copy's recovery file, named whether it exists or not.
    QString FilePath() const;
    const QString& Folder() const { return m_strFolder; }
    /// False when the folder could not be made private or the lock not be
    /// taken: then nothing is written, and the first change says so.
    bool Active() const { return m_bActive; }

    /// The files the work concerns, kept in the records (a record already
    /// written is written again with them).
    void SetPaths(const ZRecoveryPaths& paths);
    const ZRecoveryPaths& Paths() const { return m_paths; }

    ZRecoveryWriter& Writer() const { return *m_pWriter; }

public slots:
    /// Nothing is unsaved any more (the work was saved, or is as it was at
    /// the start): the file goes, and the document as it is now is the
    /// state with nothing unsaved.
    void NothingUnsaved();
    /// A file's clean point moved (it was saved or read) while other work
    /// may stay unsaved: the state kept as having nothing unsaved is no
    /// longer known to be so, until NothingUnsaved names one again.
    void CleanPointMoved();

signals:
    /// A text for the status bar: the work cannot be kept for recovery.
    /// Once until a write succeeds again.
    void message(const QString& text);

private:
    void OnChanged();
    /// Hands the document as it is now to the writer.
    void WriteRecord();
    void OnWriteFailed(const QString& reason);
    void OnDone(quint64 serial, bool ok);
    void Tell(const QString& reason);

    ZDocument& m_document;
    QString m_strFolder;
    QString m_strName;
    /// Why nothing can be written, when it cannot.
    QString m_strProblem;
    ZRecoveryPaths m_paths;
    std::unique_ptr<QLockFile> m_pLock;
    ZRecoveryWriter* m_pWriter = nullptr;
    /// The document when nothing was unsaved; null while no state is known
    /// to be so.
    std::shared_ptr<const CZovraneDoc> m_pClean;
    bool m_bActive = false;
    bool m_bWritten = false;
    bool m_bTold = false;
};
