#pragma once

#include "common/table/data_root.h"

namespace vurevidi {

/// Sets up a made-up national school in an empty folder: about `holdings` holdings of general property,
/// smaller registers in the other two work areas, and entries up to 0114/12/31. The same number always gives
/// the same rows, on every platform.
void writeSampleRegister(DataRoot& root, int holdings);
/// The folder is made when it is missing.
void writeSampleRegister(const Path& folder, int holdings);

}  // namespace vurevidi
