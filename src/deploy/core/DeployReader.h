#pragma once

#include "deploy/core/ZDeployReadResult.h"

#include <string>

class CZovraneDoc;
class ZLineSource;

/// Reads a deploy file, the inverse of WriteDeployFile, into a result; the
/// document is not touched. A section whose header is in the file is YES
/// with the header's value; every other section is NO. Unit lines fill the
/// slots of their section from 0 in file order. A unit type that is none of
/// the ten is kept as read, with a note.
///
/// Messages and notes quote the file's texts as its Windows-1252 bytes.
/// The file is refused, with a message naming the line, when it is not a
/// deploy file, a title is unknown, a unit line has too few or too many
/// positions or one outside 0..24 / 0..14 (other than "-2" "-2"), a section
/// holds more than 30 units, or the sections stand out of their order.
/// Unit lines without a header (NO sections) go by the rule of
/// ZUnitSectionPlan; where they could have belonged to another section, a
/// note says so. The file is CR LF text; a line ends at a NUL, which is
/// refused; at most 256 lines of 200 characters are read, so a huge file
/// costs no more than a short one.
ZDeployReadResult ReadDeployFile(ZLineSource& source);

/// Reads the deploy file at path once, whole, before any of it is parsed,
/// then as ReadDeployFile. A file that is plainly of another kind
/// (ZFileKind) comes back kOtherKind, saying what it looks like. A file that cannot be opened (missing, not a
/// regular file, no permission) or gives a read error part way comes back
/// kUnreadable with "File can not be opened."; one longer than any deploy
/// file is refused.
ZDeployReadResult LoadDeployFile(const std::string& path);

/// Puts an accepted result into the roster: for each section its YES/NO
/// word, the value of a YES unit section (a NO section keeps its value),
/// the units in slots from 0 and "FREE SLOT *" with positions not placed in
/// the rest; titles and closing text are the standard ones. Returns false
/// and changes nothing for a result that was not accepted. The markers are
/// left to ShowDeployMarkers.
bool ApplyDeployFile(CZovraneDoc& doc, const ZDeployReadResult& result);

/// Makes the dots show the roster: every unit and hypothetical marker off
/// and no highlight, then on at the cell of every placed position of every
/// slot holding a unit (positions 0..2 in sections 0..3, position 0 in the
/// hypothetical sections).
void ShowDeployMarkers(CZovraneDoc& doc);
