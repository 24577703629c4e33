#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/report/report.h"
#include "depreciation/government/year_end.h"
#include "depreciation/schoolfund/yearly/catalogue.h"
#include "records/settings.h"

/// What a government unit prints at the end of a year: the catalogue by code level, its summary by balance
/// category, and the master catalogue of quantities and values. Each is made from the last year end that was
/// computed, and its figures are worked out here.
namespace vurevidi::government {

/// `年` (31 December of the year), `印`, `標` and `public_mode`: what every yearly catalogue receives.
std::map<std::string, Value> yearHeading(const YearEnd& yearEnd, Regime regime, bool sealed);

/// A line of the catalogue by code level.
struct CatalogueRow : schoolfund::CatalogueLine {
    /// 1 on the category lines that the total adds up: all but the rights.
    int 大類 = 0;

    Fields fields() const;
};

using CatalogueRows = std::vector<CatalogueRow>;

/// The real property's ledger lines that a year's catalogue counts as its decreases.
struct LedgerCount {
    Text 編號, 序;
    std::int64_t 數量 = 1;
    Date s1;

    Fields fields() const;
};

inline constexpr std::string_view catalogueDecreasesTable = "sql/x13";

/// A line for each code of the catalogue under which the worksheet has a row, category, group, class and
/// subclass, in code order, and the total of the categories last. Land, buildings and equipment close as
/// the engine has them at 31 December; securities and rights as the worksheet has them.
CatalogueRows catalogueOf(const depreciation::IndexedRegister& assets, const YearEnd& yearEnd);

/// The year's "減損" lines of every real item, one each.
std::vector<LedgerCount> realDecreasesOf(const depreciation::IndexedRegister& assets, Period year);

/// 財產目錄: saves its lines and the year's real decreases as work tables.
Report catalogueReport(DataRoot& root, const YearEnd& yearEnd, Regime regime, bool sealed);

}  // namespace vurevidi::government
