#pragma once

#include <cstdint>
#include <vector>

#include "common/table/data_root.h"
#include "records/old_software.h"

/// The software items of the old intangible scheme as the amortisation screen lists them, and what the clerk
/// assigns to them there: their property source and their years of amortisation.
namespace vurevidi::old_software {

/// The source of the custodial plans, which are amortised and reported apart from the others.
inline const Text custodialPlans = "代管計畫";

/// One item with its title's name.
struct ListedItem {
    /// "0001-0002": the trimmed title number and serial.
    Text 號, 名稱, 使用單位;
    Date 啟用;
    Text 源;
    /// The "清除" cells.
    Text 清除;
    Date 減日;
    int 攤 = 0;
    Decimal 總價;
    /// The accumulated amortisation; the cost until a run works it out.
    Decimal 累折;
    std::int64_t 數量 = 0;
    Text 減損, 補助, 會計, 傳字, 傳號;

    /// The item's title number and serial as stored; not columns.
    Text itemNumber, itemSerial;

    Fields fields() const;
};

/// Which items the list shows.
enum class Shown { All = 1, Amortised, Custodial };

/// A source that is set and is neither the custodial plans' nor a part of that name nor begins with it.
bool isAmortisedSource(const Text& source);
bool isCustodialSource(const Text& source);

/// Every item of `shown`, with its title, by number; by start date, latest first, when `byStartDate`. An
/// item whose title is missing is listed with a blank name, so that it is still counted.
std::vector<ListedItem> itemList(DataRoot& root, Shown shown, bool byStartDate);

/// The sources that may be assigned: those of the source list but the ones of 代管資產, and the custodial
/// plans, each once and in order. The custodial plans are added to the list when the list is there and
/// lacks them; an installation without the list is not given one.
std::vector<Text> assignableSources(DataRoot& root);

/// Items that have no years of amortisation get 2.
void giveDefaultYears(DataRoot& root);

/// Stores the item's property source or years.
void storeSource(DataRoot& root, const ListedItem& item, const Text& source);
void storeYears(DataRoot& root, const ListedItem& item, int years);

}  // namespace vurevidi::old_software
