#pragma once

#include <QByteArray>
#include <QStringList>

class QIODevice;

/// The files a later copy hands to the running copy, sent after its request
/// to come forward: "open-files <count>\n", then each absolute path as its
/// byte count on a line of its own and its bytes (QFile::encodeName), so
/// that a path may hold any byte but NUL, a line feed too.
class ZHandedFiles {
public:
    enum class Status { kIncomplete, kComplete, kInvalid };

    /// The most files and the longest path one list carries.
    static constexpr int kMaxFiles = 1024;
    static constexpr int kMaxPathBytes = 4096;

    /// The list of paths (each absolute, without NUL) as sent.
    static QByteArray Encode(const QStringList& paths);

    /// Reads what device holds of a list, as far as it has arrived; a call
    /// after more has arrived goes on where the last one stopped. Invalid
    /// for anything but a list within the bounds above whose every path is
    /// absolute.
    Status ReadFrom(QIODevice& device);
    /// The paths read, once complete.
    const QStringList& Files() const { return m_files; }

private:
    int m_nCount = -1; // before the first line
    int m_nPathBytes = -1; // before a path's byte count
    QStringList m_files;
};
