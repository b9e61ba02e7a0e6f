#pragma once

#include <string>
#include <string_view>

/// Writes bytes as the file at path whole or not at all, for every save of
/// the editor and the renderer. The bytes go into a temporary file made
/// beside the target; only when every byte reached the disk does that file
/// take the target's name. path is taken byte for byte.
///
/// The target is a new name or an existing regular file, which keeps its
/// owner and mode; a symbolic link is written through to the file it names
/// and stays a link. A device, pipe, socket or folder, a link loop, a
/// dangling link and a read-only file (see IsReadOnlyFile) are refused
/// before anything is written. On failure the old file keeps its bytes, the
/// node is left as it was, no temporary file is left, and error (when
/// given) receives the reason in the system's words.
bool SaveAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

/// True when path names an existing file that a save must not replace: one
/// this process may not write, or, as root, whom permission bits do not
/// stop, one without any write permission bit. A save refuses such a file
/// for every user alike.
bool IsReadOnlyFile(const std::string& path);
