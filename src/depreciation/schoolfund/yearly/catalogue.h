#pragma once

#include <cstdint>
#include <vector>

#include "common/report/report.h"
#include "depreciation/schoolfund/yearly/year_end.h"

/// 財產目錄: one fund's property by catalogue code, from the categories down to the subclasses.
namespace vurevidi::schoolfund {

struct CatalogueLine {
    Text 編號, 品名, 單位;
    /// The opening count, the increases, the decreases and the closing count.
    std::int64_t 上 = 0, 增 = 0, 減 = 0, 結 = 0;
    /// Cost and book value.
    Decimal 總價, 本月;

    Fields fields() const;
};

using CatalogueLines = std::vector<CatalogueLine>;

/// A line for each code of the catalogue under which the fund has carried rows, in code order. The total of
/// the categories is always there, and last; it shares its code 9 with the rights.
CatalogueLines catalogueOf(const depreciation::IndexedRegister& assets, const YearEnd& yearEnd, Fund fund);

Report catalogueReport(DataRoot& root, const YearEnd& yearEnd, Fund fund, bool sealed);

}  // namespace vurevidi::schoolfund
