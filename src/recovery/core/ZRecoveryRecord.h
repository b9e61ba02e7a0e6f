#pragma once

#include "doc/ZovraneDoc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// The files the editor's work came from or went to last, as far as known:
/// empty when not known. Byte for byte, as the system names them.
struct ZRecoveryPaths {
    std::string map;
    std::string scenario;
    std::string deploy;
    bool operator==(const ZRecoveryPaths&) const = default;
};

/// What a recovery file holds: the document as it was, the files it was
/// working on and when it was written.
struct ZRecoveryRecord {
    /// Seconds since 1970-01-01 00:00 UTC.
    std::int64_t writtenAt = 0;
    ZRecoveryPaths paths;
    /// Every edit mode idle: an edit armed and not finished is not kept.
    std::unique_ptr<CZovraneDoc> doc;
};

namespace ZRecoveryFormat {
/// The first line of every record; the number is the format's version.
inline constexpr std::string_view kHeader = "zovrane-recovery 1";
/// The longest record a reader accepts; a file of more bytes is refused
/// before it is read.
inline constexpr std::size_t kMaxRecordBytes = 1u << 20;
/// The longest path or free text (a name, a typed field) a record holds.
inline constexpr std::size_t kMaxStringBytes = 4096;

/// The record of doc, paths and writtenAt as text: one line per field, the
/// field's name and its values. Texts longer than kMaxStringBytes are cut.
std::string Write(const CZovraneDoc& doc, const ZRecoveryPaths& paths, std::int64_t writtenAt);

/// Reads a record strictly: every field present, in order, each value
/// within what the document can hold, nothing after the end line. Nothing
/// when any check fails: a record is taken whole or not at all.
std::optional<ZRecoveryRecord> Read(std::string_view bytes);
} // namespace ZRecoveryFormat
