/*
 * Expands holdings into one label row for each serial and sets the rows on a report layout.
 * Movables take two steps, `labelSourceOf` and then `labelsOf`, while `softwareLabelsOf` does both
 * at once; the two ways meet in `numberBeforeSerial` and `appendPerSerial`. The report functions
 * take the finished rows, and most of them save these as a work table before they build the
 * report. Where printing can start part-way down a sheet, `fromPosition` first puts blank rows in
 * front.
 */
#include "register/movable/labels.h"

#include <array>
#include <string>
#include <utility>

#include "common/value/queries.h"

namespace vurevidi::movable {
namespace {

struct LabelSheet {
    const char* layout;
    const char* barCodeLayout;
    int lastStartPosition;
};

/// By the setting 標. Until one is chosen it is the first.
const LabelSheet& sheetOf(const Settings& settings) {
    static constexpr std::array<LabelSheet, 3> sheets{
        {{"lab", "lab_碼", 14}, {"lab_36", "lab_36", 18}, {"lab_點", "lab_點", 1}}};
    // Setting 2 takes index 1 and setting 3 index 2. Any other value falls back to index 0, which
    // keeps the index inside the array.
    return sheets[settings.標 == 2 || settings.標 == 3 ? settings.標 - 1 : 0];
}

// The three settings are omissions: a set one leaves its part out, and with all three set the line
// is empty.
Text custodyLine(const LabelSource& source, const Settings& settings) {
    Text line;
    if (!settings.標_單) line = "單位：" + source.使用.trimmed();
    if (!settings.標_地) line = line.rightTrimmed() + "    地點：" + source.地點.trimmed();
    if (!settings.標_人) line = line.rightTrimmed() + "    保管：" + source.保管.trimmed();
    return line;
}

/// All that the labels of one range share.
PropertyLabel labelOf(const LabelSource& source, const Settings& settings, const LabelStyle& style) {
    // 編號 and 印 stay empty here, since the number differs from serial to serial. With 標_價 set, the
    // label holds a default Decimal, and `subsidyLabelSheets` then sums that in place of the
    // price.
    return {.日期 = source.購日,
            .品名 = source.品名.trimmed(),
            .規格 = source.廠牌.trimmed() + style.gap + source.型式.trimmed(),
            .保管 = custodyLine(source, settings),
            .單價 = settings.標_價 ? Decimal() : source.單價,
            .年限 = Text(std::to_string(source.年限)).paddedLeft(2),
            .補助 = source.補助,
            .使用a = source.使用,
            .保管a = source.保管,
            .地點a = source.地點,
            .補單 = source.補單};
}

Text numberBeforeSerial(const Text& stored, WorkArea area, const LabelStyle& style) {
    const std::size_t length = stored.trimmed().size(), field = lengthOf(Level::Item);
    // The lengths are unsigned, so the comparison must guard the subtraction, which would wrap
    // round for a number longer than the field. A stored number three characters short gets three
    // blanks before the "-". The stored length counts, not that of the printed number.
    const std::size_t blanks = style.paddedNumber && length < field ? field - length : 0;
    return printedNumber(stored, area) + Text(std::string(blanks, ' ') + "-");
}

/// A copy of the label for each serial of the range, numbered after `number`.
template <class Label>
void appendPerSerial(std::vector<Label>& labels, Label label, const Text& number, std::int64_t start,
                     std::int64_t count) {
    // Start 5 and count 3 give the serials 5, 6 and 7; a count of 0 gives no label. `label` is the
    // function's own copy, so numbering it leaves the caller's unchanged.
    for (std::int64_t unit = 0; unit < count; ++unit) {
        label.編號 = number + serialText(start + unit);
        labels.push_back(label);
    }
}

/// Blank labels before the first, so that printing begins at the position `start` of a used sheet.
template <class Label>
RowSet fromPosition(int start, std::vector<Label> labels) {
    // Start 1 inserts nothing and start 4 inserts three blanks. `start` must be at least 1,
    // because the count is converted to an unsigned size.
    labels.insert(labels.begin(), start - 1, {.印 = "*"});
    return labels;
}

const char* softwareLayout(bool barCodes) {
    return barCodes ? "d4/軟體標籤_條碼" : "d4/軟體標籤";
}

}  // namespace

Fields PropertyLabel::fields() const {
    return {FIELD(日期),        FIELD(品名, 60),  FIELD(編號, 20),   FIELD(規格, 102), FIELD(保管, 80),
            FIELD(單價, 16, 5), FIELD(年限, 2),   FIELD(補助, 60),   FIELD(印, 1),     FIELD(使用a, 20),
            FIELD(保管a, 20),   FIELD(地點a, 20), FIELD(補單, 16, 5)};
}

Fields SoftwareLabel::fields() const {
    return {FIELD(日期),         FIELD(編號, 20),   FIELD(品名, 60),     FIELD(軟體名稱, 60), FIELD(規格, 60),
            FIELD(保管單位, 60), FIELD(保管人, 60), FIELD(使用單位, 60), FIELD(使用人, 60),   FIELD(單價, 10),
            FIELD(年限, 2),      FIELD(補助, 60),   FIELD(印, 1)};
}

std::vector<SoftwareLabel> softwareLabelsOf(const Software& software, const std::vector<RowId>& holdings) {
    std::vector<SoftwareLabel> labels;
    // Gathered from all the holdings before the loop, so that each unit value is worked out over
    // the same set of batches, wherever its holding stands in the list.
    const std::set<BatchKey> kept = software.batchesOf(holdings);
    for (const RowId id : holdings) {
        const SoftwareHolding& holding = software.holdings[id];
        const SoftwareBatch* batch = software.batchOf(holding.inx);
        const SoftwareCatalogueItem* item = software.itemOf(holding.編號);
        // Skips this holding only; the labels of the others are still made.
        if (!batch || !item) continue;
        // The price is rounded before the label is copied for its serials, so a total over these
        // labels adds up rounded prices.
        const SoftwareLabel label{.日期 = batch->購日,
                                  .品名 = item->品名.trimmed(),
                                  .軟體名稱 = batch->軟體名稱.trimmed(),
                                  .規格 = batch->廠牌.trimmed(),
                                  .保管單位 = holding.保管單位.trimmed(),
                                  .保管人 = holding.保管人.trimmed(),
                                  .使用單位 = holding.使用單位.trimmed(),
                                  .使用人 = holding.使用人.trimmed(),
                                  .單價 = software.currentUnitValueWithin(holding, kept).rounded(),
                                  .年限 = batch->年限,
                                  .補助 = batch->補助};
        appendPerSerial(labels, label,
                        numberBeforeSerial(holding.編號, WorkArea::General, {.paddedNumber = true}),
                        holding.序1.toInt(), holding.數量);
    }
    return labels;
}

std::optional<LabelSource> labelSourceOf(const Movables& movables, const Holding& holding,
                                         const std::set<BatchKey>& chosenBatches) {
    const Batch* batch = movables.batchOf(holding.inx);
    const CatalogueItem* item = movables.itemOf(holding.編號);
    if (!batch || !item) return {};
    // Texts are passed on as stored. `labelOf` and `custodyLine` trim what they join, while 使用a,
    // 保管a and 地點a reach the label untrimmed. The price is not rounded here, unlike that of a
    // software label.
    return LabelSource{.編號 = holding.編號,
                       .start = holding.序1.toInt(),
                       .數量 = holding.數量,
                       .品名 = item->品名,
                       .廠牌 = batch->廠牌,
                       .型式 = batch->型式,
                       .補助 = batch->補助,
                       .購日 = batch->購日,
                       .年限 = batch->年限,
                       .單價 = movables.currentUnitValueWithin(holding, chosenBatches),
                       .補單 = batch->補單,
                       .使用 = holding.使用,
                       .保管 = holding.保管,
                       .地點 = holding.地點};
}

std::vector<PropertyLabel> labelsOf(const std::vector<LabelSource>& sources, const Settings& settings,
                                    WorkArea area, const LabelStyle& style) {
    std::vector<PropertyLabel> labels;
    for (const LabelSource& source : sources) {
        // The shared label and the number are built once for each source, and only the serial
        // changes within it.
        appendPerSerial(labels, labelOf(source, settings, style),
                        numberBeforeSerial(source.編號, area, style), source.start, source.數量);
    }
    return labels;
}

int lastStartPosition(const Settings& settings) {
    // `labelReport` picks its sheet in the same way but takes `start` as given, so applying this
    // limit is up to its callers.
    return sheetOf(settings).lastStartPosition;
}

Report labelReport(DataRoot& root, std::vector<PropertyLabel> labels, bool barCodes, int start) {
    const LabelSheet& sheet = sheetOf(settings(root));
    // The leading blanks become part of the rows, so the saved work table holds them as well as
    // the report.
    const RowSet rows = fromPosition(start, std::move(labels));
    root.saveWorkTable("sql/標籤", rows);
    return reportOf(root, barCodes ? sheet.barCodeLayout : sheet.layout, rows);
}

Report softwareLabelReport(DataRoot& root, std::vector<SoftwareLabel> labels, bool barCodes) {
    const RowSet rows(std::move(labels));
    root.saveWorkTable("sql/軟體標籤", rows);
    return reportOf(root, softwareLayout(barCodes), rows);
}

Report chosenSoftwareLabelReport(DataRoot& root, std::vector<SoftwareLabel> chosen, bool barCodes,
                                 int start) {
    // The sum must be taken first, because the next statement moves the labels away.
    const Decimal prices = sumOf(chosen, &SoftwareLabel::單價);
    const RowSet rows = fromPosition(start, std::move(chosen));
    root.saveWorkTable("sql/軟體標籤", rows);
    return reportOf(root, softwareLayout(barCodes), rows, {{"總", prices}});
}

Report subsidyLabelSheets(DataRoot& root, std::vector<PropertyLabel> labels) {
    // Both sums are read before the labels are moved into the row set.
    const Decimal prices = sumOf(labels, &PropertyLabel::單價),
                  subsidies = sumOf(labels, &PropertyLabel::補單);
    return reportOf(root, "lab_補", RowSet(std::move(labels)), {{"總", prices}, {"補總", subsidies}});
}

Report subsidyLabelReport(DataRoot& root, std::vector<PropertyLabel> labels) {
    // Saving comes first and leaves `labels` usable, since the call below still needs them for the
    // sums and the rows.
    root.saveWorkTable("sql/標補", RowSet::over(labels));
    return subsidyLabelSheets(root, std::move(labels));
}

}  // namespace vurevidi::movable
