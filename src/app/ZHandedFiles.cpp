#include "ZHandedFiles.h"

#include <QFile>
#include <QIODevice>

#include <optional>

namespace {
constexpr char kHeader[] = "open-files ";
// The longest line a list holds: its header with the largest count.
constexpr qint64 kMaxLine = 32;

// The number a line ends with after prefix, when it is a plain decimal
// number from 1 to most.
std::optional<int> NumberLine(const QByteArray& line, const QByteArray& prefix, int most)
{
    if (!line.startsWith(prefix) || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray digits = line.mid(prefix.size(), line.size() - prefix.size() - 1);
    if (digits.isEmpty() || digits.size() > 9 || digits.startsWith('0'))
        return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int number = digits.toInt();
    if (number > most)
        return std::nullopt;
    return number;
}

// The next line of device once it has arrived whole; Invalid when more than
// a line's worth came without a line end.
ZHandedFiles::Status NextLine(QIODevice& device, QByteArray* line)
{
    if (!device.canReadLine())
        return device.bytesAvailable() > kMaxLine ? ZHandedFiles::Status::kInvalid
                                                  : ZHandedFiles::Status::kIncomplete;
    *line = device.readLine(kMaxLine + 1);
    return ZHandedFiles::Status::kComplete;
}
} // namespace

QByteArray ZHandedFiles::Encode(const QStringList& paths)
{
    QByteArray message = kHeader + QByteArray::number(paths.size()) + '\n';
    for (const QString& path : paths) {
        const QByteArray bytes = QFile::encodeName(path);
        message += QByteArray::number(bytes.size()) + '\n' + bytes;
    }
    return message;
}

ZHandedFiles::Status ZHandedFiles::ReadFrom(QIODevice& device)
{
    QByteArray line;
    if (m_nCount < 0) {
        const Status status = NextLine(device, &line);
        if (status != Status::kComplete)
            return status;
        const std::optional<int> count = NumberLine(line, kHeader, kMaxFiles);
        if (!count)
            return Status::kInvalid;
        m_nCount = *count;
    }
    while (m_files.size() < m_nCount) {
        if (m_nPathBytes < 0) {
            const Status status = NextLine(device, &line);
            if (status != Status::kComplete)
                return status;
            const std::optional<int> bytes = NumberLine(line, QByteArray(), kMaxPathBytes);
            if (!bytes)
                return Status::kInvalid;
            m_nPathBytes = *bytes;
        }
        if (device.bytesAvailable() < m_nPathBytes)
            return Status::kIncomplete;
        const QByteArray path = device.read(m_nPathBytes);
        if (!path.startsWith('/') || path.contains('\0'))
            return Status::kInvalid;
        m_files << QFile::decodeName(path);
        m_nPathBytes = -1;
    }
    return Status::kComplete;
}
