#pragma once

#include <cstdint>
#include <vector>

#include "common/report/printout.h"
#include "common/report/report.h"
#include "legacy/combined.h"

namespace vurevidi::legacy {

/// One range of the scrappable or the scrapped list; each list prints its own columns of it.
struct ScrapRow {
    /// The category: the number's first character.
    Text 類;
    Text 編號, 品名, 序1, 序2, 型式;
    std::int64_t 數量 = 0;
    Decimal 總價;
    Text 使用, 保管;
    Date 購日;
    int 年限 = 0;
    Text 單位;
    /// When the service life has run out.
    Date 廢日;
    Date 減日;

    Fields fields() const;
};

struct ScrappableRequest {
    /// The service life must have run out by this day.
    Date lastDay;
    /// Books (numbers under 503) are left out unless asked for.
    bool withBooks = true;
    Text heading;
    /// 1 preview, 0 print after the printer prompt; any other value prints nothing.
    int y = 1;
    Reading reading;
};

struct ScrappedRequest {
    Date firstDay, lastDay;
    /// By custodian, else by category.
    bool byCustodian = false;
    Text heading;
    /// 1 preview, 0 print after the printer prompt; any other value prints nothing.
    int y = 1;
    Reading reading;
};

/// The held ranges whose life has run out, by using unit, custodian, that day and number.
std::vector<ScrapRow> scrappableRows(DataRoot& root, WorkArea area, const ScrappableRequest& request);
/// The ranges scrapped in the period: by category, day and number, or first by custodian.
std::vector<ScrapRow> scrappedRows(DataRoot& root, WorkArea area, const ScrappedRequest& request);

/// The rows stay in the report: the register's own lists keep their work table sql\可報廢 with other
/// columns.
std::optional<Printout> scrappableReport(DataRoot& root, WorkArea area, const ScrappableRequest& request);
std::optional<Printout> scrappedReport(DataRoot& root, WorkArea area, const ScrappedRequest& request);

}  // namespace vurevidi::legacy
