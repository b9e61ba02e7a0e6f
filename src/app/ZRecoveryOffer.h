#pragma once

#include "recovery/core/ZRecoveryRecord.h"

#include <QString>

#include <optional>

class CMainFrame;
class ZPrompter;
class ZRecovery;

/// The start-up question about work a copy no longer running left unsaved.
namespace ZRecoveryOffer {

/// The question's text: "Restore the unsaved work from <date time>?", the
/// date and time in the locale's short format.
QString QuestionText(std::int64_t writtenAt);

/// Asks about each recovery file that a copy no longer running left in
/// recovery's folder, newest first, with Restore and Discard. Restore puts
/// the record's document into the editor as one change of the whole
/// document, starts the edit history over from it, removes the old file
/// and ends the questions; Discard removes the file. Escape decides
/// nothing: the file stays for the next start. Returns the restored
/// record's paths, or nothing when nothing was restored.
std::optional<ZRecoveryPaths> Run(ZRecovery& recovery, ZPrompter& prompter, CMainFrame& frame);

/// Puts doc into the editor as Restore does.
void Restore(CMainFrame& frame, const CZovraneDoc& doc);

} // namespace ZRecoveryOffer
