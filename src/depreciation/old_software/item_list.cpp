/*
 * Joins the software items with their titles into rows for lists and runs, and writes single
 * changes back. itemList() filters by the kind of source, looks up the names and sorts. Each row
 * keeps the stored number and serial, by which storeSource() and storeYears() find the record
 * again through updateItem(). assignableSources() gives the sources on offer and may add one to
 * the stored table.
 */
#include "depreciation/old_software/item_list.h"

#include <algorithm>
#include <set>

#include "common/table/index.h"
#include "records/sources.h"

namespace vurevidi::old_software {
namespace {

bool isShown(const SoftwareItem& item, Shown shown) {
    switch (shown) {
        case Shown::Amortised: return isAmortisedSource(item.源);
        case Shown::Custodial: return isCustodialSource(item.源);
        default: return true;
    }
}

ListedItem listed(const SoftwareItem& item, const SoftwareTitle* title) {
    // The shown number joins the trimmed parts, so "A12 " and "3" become "A12-3", while itemNumber
    // and itemSerial keep the stored text. Without a title the name is empty. 累折 starts at the
    // full cost until a run works it out.
    return {.號 = item.編號.trimmed() + "-" + item.序.trimmed(),
            .名稱 = title ? title->名稱 : Text(),
            .使用單位 = item.使用單位,
            .啟用 = item.啟用,
            .源 = item.源,
            .減日 = item.減日,
            .攤 = item.攤,
            .總價 = item.總價,
            .累折 = item.總價,
            .數量 = item.數量,
            .減損 = item.減損,
            .補助 = item.補助,
            .會計 = item.會計,
            .傳字 = item.傳字,
            .傳號 = item.傳號,
            .itemNumber = item.編號,
            .itemSerial = item.序};
}

template <class Edit>
void updateItem(DataRoot& root, const ListedItem& listed, Edit edit) {
    Table<SoftwareItem>& items = softwareItems(root);
    const auto id = items.find([&](const SoftwareItem& item) {
        return item.編號.trimmedEquals(listed.itemNumber) && item.序.trimmedEquals(listed.itemSerial);
    });
    // If no stored item has this number and serial, the edit is dropped silently and no
    // transaction is opened.
    if (!id) return;
    Transaction transaction(root);
    items.update(*id, edit);
    transaction.commit();
}

}  // namespace

Fields ListedItem::fields() const {
    return {FIELD(號, 9),    FIELD(名稱, 50), FIELD(使用單位, 16), FIELD(啟用),
            FIELD(源, 20),   FIELD(清除, 1),  FIELD(減日),         FIELD(攤, 2),
            FIELD(總價, 15), FIELD(累折, 15), FIELD(數量, 6),      FIELD(減損, 16),
            FIELD(補助, 60), FIELD(會計, 20), FIELD(傳字, 10),     FIELD(傳號, 10)};
}

bool isCustodialSource(const Text& source) {
    return source.trimmed() == custodialPlans;
}

bool isAmortisedSource(const Text& source) {
    const Text trimmed = source.trimmed();
    // Refuses longer and shorter forms of the custodial name alike. Were that name "ABC", both
    // "ABCD" and "AB" would be refused and "AX" accepted. Since isCustodialSource() wants the
    // exact name, such near forms and blank sources are in neither group and show up only in the
    // unfiltered list.
    return !trimmed.isBlank() && !trimmed.beginsWith(custodialPlans) && !custodialPlans.beginsWith(trimmed);
}

std::vector<ListedItem> itemList(DataRoot& root, Shown shown, bool byStartDate) {
    const Index<SoftwareTitle, Text> titles{softwareTitles(root),
                                            [](const SoftwareTitle& title) { return title.編號.trimmed(); }};
    std::vector<ListedItem> list;
    for (const SoftwareItem& item : softwareItems(root)) {
        if (isShown(item, shown)) list.push_back(listed(item, titles.first(item.編號.trimmed())));
    }
    std::ranges::stable_sort(list, {}, &ListedItem::號);
    // The second sort is stable too, so items with the same start date stay in the order of their
    // numbers, with the latest dates first.
    if (byStartDate) std::ranges::stable_sort(list, std::greater<>(), &ListedItem::啟用);
    return list;
}

std::vector<Text> assignableSources(DataRoot& root) {
    if (propertySources.exists(root)) {
        Table<PropertySource>& sources = propertySources(root);
        // The custodial source is added to the table when it is missing, so asking for the choices
        // can write to the data.
        if (!sources.find([](const PropertySource& row) { return row.來源.trimmed() == custodialPlans; })) {
            Transaction transaction(root);
            sources.append({custodialPlans});
            transaction.commit();
        }
    }
    // The set removes duplicates and sorts. The custodial name goes in first, so it is offered
    // even where the table does not exist.
    std::set<Text> offered{custodialPlans};
    for (const Text& source : propertySourceChoices(root)) {
        if (!source.isBlank() && !source.trimmed().beginsWith("代管資產")) offered.insert(source.trimmed());
    }
    return {offered.begin(), offered.end()};
}

void giveDefaultYears(DataRoot& root) {
    // A life of 0 counts as not given. It would come to 0 months, for which a run computes no
    // straight line; 2 years give 24.
    softwareItems(root).updateIf([](const SoftwareItem& item) { return item.攤 == 0; },
                                 [](SoftwareItem& item) { item.攤 = 2; });
}

void storeSource(DataRoot& root, const ListedItem& item, const Text& source) {
    updateItem(root, item, [&](SoftwareItem& stored) { stored.源 = source; });
}

void storeYears(DataRoot& root, const ListedItem& item, int years) {
    updateItem(root, item, [&](SoftwareItem& stored) { stored.攤 = years; });
}

}  // namespace vurevidi::old_software
