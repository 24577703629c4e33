#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/report/report.h"
#include "documents/scrapping/queue.h"

/// The holdings whose service life has run out, and what the clerk does with them.
namespace vurevidi::documents {

/// Work tables sql\可廢 and sql\可報廢.
struct Scrappable {
    /// As it is stored.
    Text 編號;
    Text 品名, 序1, 序2, 型式;
    std::int64_t 數量 = 0;
    /// At the current unit value, not rounded.
    Decimal 總價;
    Text 使用, 保管, 地點;
    Date 購日;
    int 年限 = 0;
    Text 單位;
    /// The day from which it may be scrapped.
    Date 廢日;

    Fields fields() const;
};

/// One custodian, using unit or location.
struct Holder {
    Text Scrappable::*column;
    Text name;

    bool holds(const Scrappable& row) const { return (row.*column).trimmedEquals(name); }
};

struct ScrappableListRequest {
    Date day;
    bool withBooks = false, unpaged = false;
    std::optional<Holder> only;
};

/// Saves sql\可報廢.
Report scrappableList(const Movables& movables, const ScrappableListRequest& request);

/// All that may be scrapped on that day, books included. Saves sql\可廢.
std::vector<Scrappable> screenHoldings(const Movables& movables, Date day);

/// The values of a column, the empty one included, in ascending order.
std::vector<Text> holdersOf(const std::vector<Scrappable>& screened, Text Scrappable::*column);

enum class Verdict { None, Propose, Scrap };

/// A screened holding with the clerk's marks.
struct MarkedHolding : Scrappable {
    bool labelled = false;
    Verdict verdict = Verdict::None;
};

/// The holder's rows, unmarked, by number and serial.
std::vector<MarkedHolding> holdingsOf(const std::vector<Scrappable>& screened, const Holder& holder);

/// Queues the proposed holdings and reduces the scrapped ones whole, in one transaction. Saving the same
/// verdicts again updates the same rows.
void saveVerdicts(Movables& movables, ScrappingQueue& queue, const std::vector<MarkedHolding>& rows, Date day,
                  const Text& depositPlace);

/// The labels of the marked holdings, at their current unit values. Saves sql\明細 and sql\標籤.
Report screeningLabels(const Movables& movables, const std::vector<MarkedHolding>& rows, bool barCodes);

}  // namespace vurevidi::documents
