#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "legacy/catalogues.h"

namespace vurevidi::legacy {

struct HandoverRequest {
    /// The term; its last day is the handover.
    Period term;
    Text heading;
    /// 1 preview, 0 print after the printer prompt; any other value prints nothing.
    int y = 1;
    Reading reading;
};

/// One property number: carried in, added, reduced and held at the end, in items and whole 元.
struct HandoverRow {
    Text 編號, 品名, 單位;
    std::int64_t 上數 = 0;
    Decimal 上值;
    std::int64_t 增數 = 0;
    Decimal 增值;
    std::int64_t 減數 = 0;
    Decimal 減值;
    std::int64_t 本數 = 0;
    Decimal 本值;

    Fields fields() const;
};

/// In number order, numbers with nothing to show left out; counted by the numbers that begin with each
/// digit, "a1" to "a6", those left out included.
using HandoverList = CountedRows<HandoverRow>;

HandoverList handoverList(DataRoot& root, WorkArea area, const HandoverRequest& request);
std::optional<Printout> handoverReport(DataRoot& root, WorkArea area, const HandoverRequest& request);

}  // namespace vurevidi::legacy
