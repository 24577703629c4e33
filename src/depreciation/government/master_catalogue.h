#pragma once

#include <cstdint>
#include <vector>

#include "common/report/report.h"
#include "depreciation/government/year_end.h"
#include "records/settings.h"

namespace vurevidi::government {

/// One line of the master catalogue: what a public-use class holds at 31 December, by class of property.
/// Values are book values, and so is the land's, which is never depreciated.
struct MasterCatalogueRow {
    static constexpr int amountWidth = 15;

    Text 用途別;
    std::int64_t 土地_筆數 = 0;
    Decimal 土地_公頃, 土地_價值;
    std::int64_t 土改_個數 = 0;
    Decimal 土改_價值;
    std::int64_t 房屋_棟數 = 0;
    Decimal 房屋_平方公尺, 房屋_價值;
    std::int64_t 機械_數量 = 0;
    Decimal 機械_價值;
    std::int64_t 交通_數量 = 0;
    Decimal 交通_價值;
    std::int64_t 雜項_數量 = 0;
    Decimal 雜項_價值;
    std::int64_t 有價_數量 = 0;
    Decimal 有價_價值;

    void add(const MasterCatalogueRow& other);
    Fields fields() const;
};

/// Six lines: the public property for official, public and business use with their sum, the rest, and the
/// total. Areas are those of the ledger lines up to the end of the year; rights are not shown.
std::vector<MasterCatalogueRow> masterCatalogueOf(const depreciation::IndexedRegister& assets,
                                                  const YearEnd& yearEnd);

/// 財產量值總目錄
Report masterCatalogue(DataRoot& root, const YearEnd& yearEnd, Regime regime, bool sealed);

}  // namespace vurevidi::government
