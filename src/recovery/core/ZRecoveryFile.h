#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Reading and writing a recovery file. The file lives in a folder private
/// to the user; whatever is found there is still read as if a stranger
/// could have put it there.
namespace ZRecoveryFile {

/// What reading a recovery file found.
struct Bytes {
    enum class Outcome { kRead, kMissing, kRefused };
    Outcome outcome = Outcome::kMissing;
    std::string bytes;
    /// Why the file was refused, in a few words.
    std::string reason;
};

/// Reads the file at path when it is a regular file (not a link: links are
/// not followed), owned by this process's user, writable by nobody else,
/// and of at most maxBytes bytes, checked before anything is read. Never
/// waits: a pipe or a device is refused without being read.
Bytes Read(const std::string& path, std::size_t maxBytes);

/// Writes bytes as the file at path, whole or not at all (see
/// SaveAtomically); a new file is readable and writable by its owner alone.
/// False with the reason in error when it cannot be written.
bool Write(const std::string& path, std::string_view bytes, std::string* error);

/// Makes the folder at path (and its parents) when missing, and makes sure
/// it is a real folder of this user that nobody else may enter (mode
/// 0700). False with the reason in error when it cannot be made so.
bool PrepareFolder(const std::string& path, std::string* error);

} // namespace ZRecoveryFile
