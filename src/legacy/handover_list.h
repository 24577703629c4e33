#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "legacy/combined.h"

namespace vurevidi::legacy {

struct HandoverRequest {
    /// The term; its last day is the handover.
    Period term;
    Text heading;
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

struct HandoverList {
    /// In number order; numbers with nothing to show are left out.
    std::vector<HandoverRow> rows;
    /// "a1" to "a6": how many numbers begin with each digit, those left out included.
    std::map<std::string, Value> counters;
};

HandoverList handoverList(DataRoot& root, WorkArea area, const HandoverRequest& request);
/// Saves sql\移交清冊.
Report handoverReport(DataRoot& root, WorkArea area, const HandoverRequest& request);

}  // namespace vurevidi::legacy
