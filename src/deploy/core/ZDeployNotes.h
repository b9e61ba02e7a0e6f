#pragma once

#include "deploy/core/ZDeployReadResult.h"

#include <vector>

/// The notes the deploy reader leaves for the user.
namespace ZDeployNotes {

/// A note on run, unit lines without a header, when it could belong to
/// more than one of candidates; it was read into used.
void AddWithoutHeader(ZDeployReadResult& result, const std::vector<ZDeployReadResult::Unit>& run,
                      const std::vector<int>& candidates, const std::vector<int>& used);

/// One note per unit type that is none of the ten, with the lines it is on.
void AddUnknownTypes(ZDeployReadResult& result);
} // namespace ZDeployNotes
