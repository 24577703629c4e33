/*
 * Turns rows of the combined table into one of five printed vouchers. `voucherReport` picks the
 * rows by date or by number, and `voucherOf` supplies what differs between the kinds: layout,
 * selecting fields, filter, sort order and columns. The chosen rows become `Line` copies that
 * remember their row in the table. When a dated request brings a base number, the new numbers go
 * into the lines and the table before printing, so paper and table agree. Later changes for print
 * touch the lines alone.
 */
#include "legacy/vouchers.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "records/settings.h"

namespace vurevidi::legacy {
namespace {

/// One printed line, with the columns of all five vouchers. The increase voucher has the entry date in
/// `新日`; the others have the acquisition date there.
struct Line {
    // Position of the row in the combined table, by which `writeNumbersBack` updates that same
    // row. It is absent from `fields()`, so it is not a printable column.
    RowId source = 0;
    Text 新號, 編號, 序1, 序2, 品名, 型式, 廠牌, 新因, 單位;
    Date 購日, 新日;
    std::int64_t 數量 = 0;
    Decimal 總價, 增值;
    Text 使用, 地點, 保管;
    int 年限 = 0;
    Text 新傳字, 新傳號, 新會計, 補助;
    Text 減號, 減損, 減傳字, 減傳號, 減因;
    Date 減日, 增日, 移日;
    Text 增號, 增傳字, 增傳號, 增因, 移號, 原保, 原使;

    Fields fields() const {
        return {FIELD(新號, 12),   FIELD(編號, 11),   FIELD(序1, 5),     FIELD(序2, 5),     FIELD(品名, 30),
                FIELD(型式, 50),   FIELD(廠牌, 50),   FIELD(新因, 10),   FIELD(單位, 8),    FIELD(購日),
                FIELD(新日),       FIELD(數量, 5),    FIELD(總價, 15),   FIELD(增值, 15),   FIELD(使用, 16),
                FIELD(地點, 16),   FIELD(保管, 16),   FIELD(年限, 2),    FIELD(新傳字, 10), FIELD(新傳號, 10),
                FIELD(新會計, 20), FIELD(補助, 60),   FIELD(減號, 9),    FIELD(減損, 16),   FIELD(減傳字, 10),
                FIELD(減傳號, 10), FIELD(減因, 10),   FIELD(減日),       FIELD(增日),       FIELD(移日),
                FIELD(增號, 9),    FIELD(增傳字, 10), FIELD(增傳號, 10), FIELD(增因, 40),   FIELD(移號, 9),
                FIELD(原保, 16),   FIELD(原使, 16)};
    }
};

using Lines = std::vector<Line>;

// The two belong together: three digits hold at most 999, and `writeNumbersBack` reserves room for
// these digits and the hyphen.
constexpr int counterDigits = 3, lastCounter = 999;

/// What sets one voucher apart from the others.
struct Voucher {
    const char* layout;
    /// The voucher number and the date that select a row, in the combined table and in the line.
    Text CombinedRow::*number;
    Date CombinedRow::*day;
    // Names the same field as `number`. Rows are selected through the pointer but written back
    // through this name, so the two must agree.
    std::string numberField;
    bool (*takes)(const CombinedRow&);
    std::function<void(Lines&)> sort;
    std::vector<std::string> columns;
};

bool takesAll(const CombinedRow&) {
    return true;
}

/// A selection agrees over the shorter text, so an empty kind counts as a gift and as a transfer out alike.
bool isReductionProper(const CombinedRow& row) {
    return !row.減因.trimmed().equalsOverShorter("贈與");
}

// 贈與 and a blank kind pass here and fail `isReductionProper`. 撥出 passes both, so such a row can
// appear on either voucher.
bool isHandedOver(const CombinedRow& row) {
    const Text kind = row.減因.trimmed();
    return kind.equalsOverShorter("撥出") || kind.equalsOverShorter("贈與");
}

// The entries stand in the order of `VoucherKind`, since the enum value is the index; a new or
// moved kind needs the same change in both places. The table is built on the first call and kept,
// so the returned reference stays valid.
const Voucher& voucherOf(VoucherKind kind) {
    static const std::array<Voucher, 5> vouchers{{
        {.layout = "a3/證_增加",
         .number = &CombinedRow::新號,
         .day = &CombinedRow::新日,
         .numberField = "新號",
         .takes = takesAll,
         .sort =
             [](Lines& lines) {
                 // `countGroups` later counts runs in this order. Because 新傳號 and 新號 come before
                 // 使用 and 保管, one unit and custodian can form several runs and so receive several
                 // numbers.
                 sortBy(lines, &Line::新傳號, &Line::新號, &Line::使用, &Line::保管, &Line::購日, &Line::編號,
                        &Line::序1);
             },
         .columns = {"新號", "購日", "新日", "編號",   "序1",    "序2",    "品名",
                     "型式", "廠牌", "新因", "單位",   "數量",   "總價",   "使用",
                     "地點", "保管", "年限", "新傳字", "新傳號", "新會計", "補助"}},
        {.layout = "a3/證_減損單",
         .number = &CombinedRow::減號,
         .day = &CombinedRow::減日,
         .numberField = "減號",
         .takes = isReductionProper,
         .sort =
             [](Lines& lines) {
                 sortBy(lines, &Line::減號, &Line::減傳號, &Line::使用, &Line::保管, &Line::編號, &Line::序1);
             },
         .columns = {"新日", "編號", "序1", "序2", "品名", "型式", "廠牌", "單位", "數量", "總價", "使用",
                     "地點", "保管", "年限", "減號", "減損", "減傳字", "減傳號", "減日"}},
        {.layout = "證_增減值單",
         .number = &CombinedRow::增號,
         .day = &CombinedRow::增日,
         .numberField = "增號",
         .takes = takesAll,
         .sort =
             [](Lines& lines) {
                 sortBy(lines, &Line::增號, &Line::增傳號, &Line::使用, &Line::編號, &Line::序1);
             },
         .columns = {"新日", "編號", "序1", "序2", "品名", "單位", "使用", "數量", "總價", "增日", "增號",
                     "增傳字", "增傳號", "增因", "增值"}},
        {.layout = "a3/證_撥出單",
         .number = &CombinedRow::減號,
         .day = &CombinedRow::減日,
         .numberField = "減號",
         .takes = isHandedOver,
         .sort = [](Lines& lines) { sortBy(lines, &Line::減號, &Line::地點, &Line::編號, &Line::序1); },
         .columns = {"新日", "編號", "序1", "序2", "品名", "型式", "廠牌", "單位", "數量", "總價", "年限",
                     "減號", "減損", "減日", "地點"}},
        {.layout = "a3/證_移動單",
         .number = &CombinedRow::移號,
         .day = &CombinedRow::移日,
         .numberField = "移號",
         .takes = takesAll,
         .sort =
             [](Lines& lines) {
                 sortBy(lines, &Line::移號, &Line::使用, &Line::保管, &Line::編號, &Line::序1);
             },
         .columns = {"新日", "移日", "移號", "編號", "序1", "序2", "品名", "廠牌", "型式", "單位", "數量",
                     "總價", "使用", "保管", "地點", "年限", "原保", "原使"}},
    }};
    return vouchers.at(static_cast<std::size_t>(kind));
}

bool selects(const VoucherRequest& request, const Voucher& voucher, const CombinedRow& row) {
    if (!request.firstDay.isEmpty()) {
        const Date last = request.lastDay.isEmpty() ? request.today : request.lastDay;
        return (row.*voucher.day).isBetween(request.firstDay, last);
    }
    const Text first = request.firstNumber.trimmed();
    const Text last = request.lastNumber.isBlank() ? first : request.lastNumber.trimmed();
    Text number = (row.*voucher.number).trimmed();
    // With the first number A11, a stored A11-002 is cut to A11 and matches. The first number sets
    // the length even when a last number is given: A11 to A12 also takes A12-005.
    if (request.kind == VoucherKind::increase) number = number.characters(0, first.characterCount());
    return first <= number && number <= last;
}

Lines selectedLines(DataRoot& root, WorkArea area, const VoucherRequest& request) {
    const Voucher& voucher = voucherOf(request.kind);
    const CatalogueIndex catalogue(catalogueTable(root, area));
    const std::vector<CombinedRow>& rows = combinedRows(root, area, request.reading);
    Lines lines;
    for (RowId id = 0; id < rows.size(); ++id) {
        const CombinedRow& row = rows[id];
        if (!selects(request, voucher, row) || !voucher.takes(row)) continue;
        const CatalogueItem* item = catalogue.find(row.編號);
        // A number without a catalogue entry drops the row altogether: it is not printed and no
        // voucher number is written back to it.
        if (!item) continue;
        Line& line = lines.emplace_back(Line{.source = id});
        copyByName(row, line);
        line.品名 = item->品名;
        line.單位 = item->單位;
        line.年限 = item->年限;
        if (request.kind != VoucherKind::increase) line.新日 = row.購日;
    }
    voucher.sort(lines);
    return lines;
}

/// Each run of one using unit and custodian is a group of its own: A11-001, A11-002 ... A row whose key is a
/// leading part of the one before, as the blank key is, stays in its group under the leading comparison.
void countGroups(Lines& lines, const Text& base, Comparison comparison) {
    int counter = 0;
    Text previous;
    for (Line& line : lines) {
        const Text key = line.使用.trimmed() + line.保管.trimmed();
        // The order of the arguments matters under the leading comparison: after the key U1K1 the
        // key U1 stays in the group, while U1K1 after U1 opens a new one. The counter moves when
        // the keys differ, so U1K1, U1K1, U2K1 give 001, 001, 002. The thousandth group throws.
        if (!equalUnder(comparison, previous, key) && ++counter > lastCounter)
            throw Error("一次回存的增加單不得超過 999 張，請縮小日期範圍!!");
        line.新號 = base + "-" + Text::zeroLed(counter, counterDigits);
        previous = key;
    }
}

void writeNumbersBack(DataRoot& root, WorkArea area, const VoucherRequest& request, Lines& lines) {
    const Voucher& voucher = voucherOf(request.kind);
    const Text base = request.baseNumber.trimmed();
    const bool counted = request.kind == VoucherKind::increase;
    // The increase voucher gives up four places for the hyphen and the counter: a field 12 wide
    // would leave 8 for the base number. The other kinds may fill the whole width.
    const std::size_t room =
        namedFields<CombinedRow>({voucher.numberField}).front().width - (counted ? counterDigits + 1 : 0);
    if (base.size() > room) throw Error("「設定回存編號」最多 " + std::to_string(room) + " 碼，請重新輸入!!");

    for (Line& line : lines) setField(line, voucher.numberField, base);
    // Replaces the plain base number just set. This limit and the width check both come before the
    // transaction opens, so a refused request leaves the table untouched.
    if (counted) countGroups(lines, base, request.reading.comparison);

    Table<CombinedRow>& table = combinedTable(root, area, request.reading.marked);
    Transaction transaction(root);
    for (const Line& line : lines) {
        // `line.source` comes from the rows read during selection, so no combined row may be
        // inserted or deleted between that reading and this update.
        table.update(line.source, [&](CombinedRow& row) {
            setField(row, voucher.numberField, fieldValue(line, voucher.numberField));
        });
    }
    transaction.commit();
}

/// The value-change voucher prints the value before the change beside the change and the value after it.
RowSet printedRows(VoucherKind kind, const RowSet& rows) {
    if (kind != VoucherKind::valueChange) return rows;
    // The lambda holds its own copy of `rows`, so it can still be called after this function has
    // returned. A total of 1200 with a change of 200 gives 1000; with a change of -200 it gives
    // 1400.
    return rows.with(FieldSpec::number("原價", 15), [rows](std::size_t row) {
        return Value(rows.at(row, "總價").number() - rows.at(row, "增值").number());
    });
}

}  // namespace

std::optional<Report> voucherReport(DataRoot& root, WorkArea area, const VoucherRequest& request) {
    const bool byDate = !request.firstDay.isEmpty();
    if (!byDate && request.firstNumber.isBlank()) return {};

    Lines lines = selectedLines(root, area, request);
    // Under a selection by number, a base number in the request has no effect.
    if (byDate && !request.baseNumber.isBlank()) writeNumbersBack(root, area, request, lines);
    for (Line& line : lines) {
        line.編號 = printedNumber(line.編號, area);
        if (request.kind == VoucherKind::increase && request.withoutItemNames) {
            // A blank model must take the name before the name is cleared, or the line would show
            // neither.
            if (line.型式.isBlank()) line.型式 = line.品名;
            line.品名 = {};
        }
    }

    const Voucher& voucher = voucherOf(request.kind);
    // The transfer voucher's 原使 stays empty: the combined table keeps no earlier using unit.
    const RowSet rows = retyped(RowSet(std::move(lines)).select(voucher.columns),
                                joinedColumns(voucher.columns, {FieldSpec::text("原使", 16)}));
    const bool sealedByHead = request.kind == VoucherKind::increase && request.withHeadSeal;
    return reportOf(root, sealedByHead ? "a3/證_增加單" : voucher.layout, printedRows(request.kind, rows),
                    {{"GG", Text()}});
}

movable::CopyStyle copyStyleOf(VoucherKind kind) {
    using Prompt = movable::CopyStyle::Prompt;
    return {.variable = "GG",
            .prompt = kind == VoucherKind::increase ? Prompt::everyCopy : Prompt::unnumberedOnly};
}

}  // namespace vurevidi::legacy
