#pragma once

#include "ZFileBytes.h"
#include "ZFileKind.h"

#include <cstddef>
#include <string>

/// Why a reader refused a file it could read, before anything changed: the
/// file is plainly of another kind, or it is a map whose name the game's
/// files cannot hold.
struct ZReadRefusal {
    /// What the file looks like.
    ZFileKind kind;
    /// The kind the reader reads.
    ZFileKind::Kind wanted = ZFileKind::Kind::kUnknown;
    /// For a map whose name holds a character that no byte of the game's
    /// files stands for: that character (U+FFFD for a byte of the name that
    /// is no UTF-8); 0 when the kind is the reason.
    char32_t nameChar = 0;

    /// For the tools: "it looks like a deploy file, not a scenario file
    /// (line 1 begins with "BEGIN-DEPLOY")", or "its name holds the
    /// character "ā" (U+0101), which the game's files cannot hold: rename
    /// the map file".
    std::string Reason() const;
    /// For the editor, in UTF-8 as fileName is: "Deploy01 looks like a
    /// deploy file, not a scenario file." and the why on a line of its own;
    /// for a map's name, which character the game's files cannot hold.
    std::string Message(const std::string& fileName) const;
};

/// Reads the first bytes of the file at path as ReadFileBytes does (maxBytes,
/// or the bytes the recogniser looks at when they are more) and refuses a
/// file that is plainly of another kind than wanted: its outcome is then
/// kRefused, with no bytes, and refusal (when given) says what it looks like.
ZFileBytes ReadFileOfKind(const std::string& path, std::size_t maxBytes, ZFileKind::Kind wanted,
                          ZReadRefusal* refusal);
