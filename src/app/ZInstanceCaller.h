#pragma once

#include "ZHandedFiles.h"

#include <QObject>
#include <QStringList>

#include <optional>

class QLocalSocket;

/// One caller at the running copy's socket: a later copy that asks it to
/// come forward with the line "come-forward", and may send a list of files
/// to open right after it (ZHandedFiles). The request is answered with
/// "came-forward" at once, so that a copy that sends no list ends; a whole
/// list is answered with "took-files". Only a caller of this user's own (or
/// root's) is heard. The caller object goes with its connection.
class ZInstanceCaller : public QObject {
    Q_OBJECT

public:
    static constexpr char kRequest[] = "come-forward\n";
    static constexpr char kAnswer[] = "came-forward\n";
    static constexpr char kFilesTaken[] = "took-files\n";

    /// Serves socket, a connection just taken from the server; the caller
    /// owns it from now on and is deleted once it has disconnected.
    explicit ZInstanceCaller(QLocalSocket* socket);

signals:
    void comeForwardRequested();
    /// After comeForwardRequested, for a whole list of files.
    void openFilesRequested(const QStringList& paths);

private:
    void Read();

    QLocalSocket* m_pSocket;
    /// Made once the request is read: the list that may follow it.
    std::optional<ZHandedFiles> m_files;
};
