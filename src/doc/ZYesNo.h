#pragma once

/// Whether a deploy section is in use, as its YES/NO word says; the values
/// are the entries of the deployment form's YES/NO box.
enum ZYesNo : int {
    kSectionYes = 0, ///< the section's header and closing lines are written
    kSectionNo = 1,  ///< they are not
};
