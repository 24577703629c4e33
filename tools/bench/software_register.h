#pragma once

#include "common/table/files.h"

namespace vurevidi::bench {

/// A new installation whose software register holds `holdings` holdings in batches of one to six ranges,
/// entered from 0105 to 0114/12. Some batches hold copies under a second source, about one in seven has a
/// value change on one of its ranges, and a few ranges leave in December 0114 or earlier. The same number
/// always gives the same rows.
void writeSoftwareRegister(const Path& folder, int holdings);

}  // namespace vurevidi::bench
