/*
 * Builds a voucher report in steps: select rows, join each with its batch and catalogue item into
 * a Line, write a new number back if asked, adapt the lines for print and cut them to the
 * voucher's columns. The table in voucherOf() says how the five kinds differ, so the steps
 * themselves are shared. Fields are matched by name between Line, the source tables and the column
 * lists. Writing back relies on each line's source, a row number in the table that its line
 * function read.
 */
#include "register/movable/vouchers.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/value/queries.h"
#include "records/settings.h"
#include "register/movable/changes.h"

namespace vurevidi::movable {
namespace {

/// One printed line, with the columns of all five vouchers.
struct Line {
    /// The row that carries the voucher number: a batch, reduction, holding or value change.
    RowId source = 0;
    BatchKey inx = 0;
    Text 編號, 序1, 序2, 品名, 單位, 廠牌, 型式, 新因, 新號, 新傳字, 新傳號, 新會計, 補助;
    /// Only the increase voucher has the entry date in 新日. The others have it in 新, and the acquisition
    /// date in 新日.
    Date 購日, 新日, 新;
    int 年限 = 0;
    std::int64_t 數量 = 0;
    Decimal 總價, 原價, 增值;
    Text 使用, 使用A, 保管, 地點, 來源, 原使, 原保;
    Date 移日, 減日, 增日;
    Text 移號, 減號, 減因, 減損, 減核, 減傳字, 減傳號, 增號, 增傳字, 增傳號, 增因;

    // These names are what the voucher columns, sort orders and number fields refer to, and the
    // width of a number field limits what may be written back. source is left out, so it is
    // neither printed nor sorted by.
    Fields fields() const {
        return {
            FIELD(inx, 10),     FIELD(編號, 12),    FIELD(序1, 5),     FIELD(序2, 5),     FIELD(品名, 30),
            FIELD(單位, 10),    FIELD(廠牌, 50),    FIELD(型式, 50),   FIELD(新因, 10),   FIELD(新號, 12),
            FIELD(新傳字, 10),  FIELD(新傳號, 10),  FIELD(新會計, 20), FIELD(補助, 60),   FIELD(購日),
            FIELD(新日),        FIELD(新),          FIELD(年限, 2),    FIELD(數量, 6),    FIELD(總價, 20, 5),
            FIELD(原價, 20, 5), FIELD(增值, 20, 5), FIELD(使用, 16),   FIELD(使用A, 16),  FIELD(保管, 16),
            FIELD(地點, 16),    FIELD(來源, 20),    FIELD(原使, 16),   FIELD(原保, 16),   FIELD(移日),
            FIELD(減日),        FIELD(增日),        FIELD(移號, 9),    FIELD(減號, 9),    FIELD(減損, 16),
            FIELD(減傳字, 10),  FIELD(減傳號, 10),  FIELD(增號, 9),    FIELD(增傳字, 10), FIELD(增傳號, 10),
            FIELD(增因, 40),    FIELD(減因, 10),    FIELD(減核, 32)};
    }
};

using Lines = std::vector<Line>;

/// The counter that ends the written-back number of an increase voucher.
constexpr int counterDigits = 3, lastCounter = 999;

// A first day makes the selection go by date alone. Otherwise a blank last number stands for the
// first, so A11 with no end asks for A11 only; a number shorter than a bound is padded to its
// length before the comparison.
bool selects(const VoucherRequest& request, const Text& number, Date day) {
    if (!request.firstDay.isEmpty()) return day.isBetween(request.firstDay, request.lastDay);
    const Text& first = request.firstNumber;
    const Text& last = request.lastNumber.isBlank() ? first : request.lastNumber;
    return number.paddedRight(first.size()) >= first && number.paddedRight(last.size()) <= last;
}

/// Appends the line of a row with what its batch and its catalogue row say; null when either is missing.
template <class Row>
Line* addLine(Lines& lines, const Movables& movables, const Row& row, RowId source) {
    const Batch* batch = movables.batchOf(row.inx);
    const CatalogueItem* item = movables.itemOf(row.編號);
    if (!batch || !item) return nullptr;
    Line& line = lines.emplace_back(Line{.source = source, .品名 = item->品名, .單位 = item->單位});
    // The batch is copied first, so where both have a field of one name the row's value stands.
    // The two dates are set afterwards, because the batch's own 新日 is the entry date and would
    // otherwise stay in the wrong column.
    copyByName(*batch, line);
    copyByName(row, line);
    line.新 = batch->新日;
    line.新日 = batch->購日;
    // The pointer holds only until the next line is added, which may move the vector; callers
    // finish the line at once.
    return &line;
}

Lines increaseLines(const Movables& movables, const VoucherRequest& request) {
    Lines lines;
    for (RowId id = 0; id < movables.batches.size(); ++id) {
        const Batch& batch = movables.batches[id];
        // The counter that a written-back number ends in does not take part.
        if (!selects(request, batch.新號.left(request.firstNumber.trimmed().size()), batch.新日)) continue;
        for (const Holding& holding : movables.holdingsByKey.rows(batch.inx)) {
            Line* line = addLine(lines, movables, holding, id);
            if (!line) continue;
            // Replaces the acquisition date that addLine() put here; 購日 still has it.
            line->新日 = batch.新日;
            line->總價 = (batch.單價 * holding.數量).rounded();
        }
    }
    // Within one 新傳號 and 新號 this brings the holdings of one using unit and custodian together,
    // which countVouchers() needs to count runs.
    sortBy(lines, &Line::新傳號, &Line::新號, &Line::使用, &Line::保管, &Line::購日, &Line::編號, &Line::序1);
    return lines;
}

Lines transferLines(const Movables& movables, const VoucherRequest& request) {
    Lines lines;
    for (RowId id = 0; id < movables.holdings.size(); ++id) {
        const Holding& holding = movables.holdings[id];
        if (!selects(request, holding.移號, holding.移日)) continue;
        Line* line = addLine(lines, movables, holding, id);
        if (!line) continue;
        // 使用 is emptied for a printout without page breaks; this copy keeps the unit on the line.
        line->使用A = holding.使用;
        // The value as it stood before the transfer day, not the present one.
        line->總價 = movables.valueBefore(holding, holding.移日);
    }
    sortBy(lines, &Line::使用, &Line::保管, &Line::原保, &Line::移號, &Line::編號, &Line::序1);
    return lines;
}

/// The transfer-out voucher takes only what another body received, and does not round.
Lines reductionLines(const Movables& movables, const VoucherRequest& request) {
    const bool transfersOut = request.kind == VoucherKind::TransferOut;
    Lines lines;
    for (RowId id = 0; id < movables.reductions.size(); ++id) {
        const Reduction& reduction = movables.reductions[id];
        if (!selects(request, reduction.減號, reduction.減日)) continue;
        if (transfersOut && !isHandover(reduction)) continue;
        const auto held = movables.holdingAt(reduction.編號, reduction.序1.toInt());
        // The holding found at the first serial must cover the same range as the reduction. A
        // reduction without such a holding gets no line.
        if (!held || rangeOf(movables.holdings[*held]) != rangeOf(reduction)) continue;
        Line* line = addLine(lines, movables, reduction, id);
        if (!line) continue;
        const Holding& holding = movables.holdings[*held];
        // Set after addLine(), so the holding has the last word on these fields.
        line->使用 = holding.使用;
        line->保管 = holding.保管;
        line->來源 = holding.來源;
        // For example, 3 pieces at 33.4 make 100.2, which a reduction voucher shows as 100; a
        // transfer-out voucher keeps pricePlaces decimals.
        line->總價 = (reduction.單價 * reduction.數量).rounded(transfersOut ? pricePlaces : 0);
    }
    sortBy(lines, &Line::減號, &Line::減傳號, &Line::使用, &Line::保管, &Line::編號, &Line::序1);
    return lines;
}

// The lines stay in table order here, because this voucher has a sort order for both ways of
// printing and adapt() applies it.
Lines valueChangeLines(const Movables& movables, const VoucherRequest& request) {
    Lines lines;
    for (RowId id = 0; id < movables.valueChanges.size(); ++id) {
        const ValueChange& change = movables.valueChanges[id];
        if (!selects(request, change.增號, change.增日)) continue;
        Line* line = addLine(lines, movables, change, id);
        if (!line) continue;
        line->原價 = movables.valueBefore(change, change.增日);
        line->增值 = change.增單 * change.數量;
    }
    return lines;
}

/// What sets one voucher apart from the others.
struct Voucher {
    const char* layout;
    // Two kinds may share a function: reductionLines() tells reduction and transfer-out apart by
    // the request's kind.
    Lines (*lines)(const Movables&, const VoucherRequest&);
    /// The columns of sql\證.
    std::vector<std::string> columns;
    /// The voucher number, which has the same name in the line and in its source.
    std::string number;
    /// Emptied when the clerk wants no page breaks.
    std::vector<Text Line::*> pagedBy;
    /// The fields by which the finished lines are sorted again, with page breaks and without.
    std::vector<std::string> pagedOrder, unpagedOrder;
};

// The entries must stand in the order of VoucherKind, whose value is the index; at() throws for a
// value beyond the fifth. An entry without pagedOrder keeps the order in which its line function
// left the lines. The array is static, so the returned reference stays valid.
const Voucher& voucherOf(VoucherKind kind) {
    static const std::array<Voucher, 5> vouchers{{
        {.layout = "證_增加",
         .lines = increaseLines,
         .columns = {"新號", "購日",   "新日",   "編號",   "序1",  "序2",  "品名", "型式",
                     "廠牌", "新因",   "單位",   "數量",   "總價", "使用", "地點", "保管",
                     "年限", "新傳字", "新傳號", "新會計", "補助", "來源"},
         .number = "新號",
         .pagedBy = {&Line::使用, &Line::保管},
         .unpagedOrder = {"新傳號", "新號", "新日", "編號", "序1"}},
        {.layout = "證_減損單",
         .lines = reductionLines,
         .columns = {"新",   "新日", "編號",   "序1",    "序2",  "品名", "型式", "廠牌",
                     "單位", "數量", "總價",   "使用",   "來源", "地點", "保管", "年限",
                     "減號", "減損", "減傳字", "減傳號", "減日", "inx",  "減因", "減核"},
         .number = "減號",
         .pagedBy = {&Line::使用, &Line::保管},
         .unpagedOrder = {"減號", "減傳號", "新日", "編號", "序1"}},
        {.layout = "證_移動單",
         .lines = transferLines,
         .columns = {"新日", "移日", "移號", "編號",  "序1",  "序2",  "品名", "廠牌", "型式", "單位",
                     "數量", "總價", "使用", "使用A", "保管", "地點", "年限", "原保", "原使", "inx"},
         .number = "移號",
         .pagedBy = {&Line::使用, &Line::保管, &Line::原使, &Line::原保},
         .unpagedOrder = {"移號", "新日", "編號", "序1"}},
        {.layout = "證_增減值單a",
         .lines = valueChangeLines,
         .columns = {"新日", "編號", "序1", "序2", "品名", "單位", "數量", "原價", "inx", "使用", "增日",
                     "增號", "增傳字", "增傳號", "增因", "增值"},
         .number = "增號",
         .pagedBy = {&Line::使用},
         .pagedOrder = {"使用", "增號", "增傳號", "增日", "編號", "序1"},
         .unpagedOrder = {"增號", "增傳號", "增日", "編號", "序1"}},
        {.layout = "證_撥出單",
         .lines = reductionLines,
         .columns = {"新日", "編號", "序1",  "序2",  "品名", "型式", "廠牌",   "單位",   "數量", "總價",
                     "使用", "地點", "保管", "年限", "減號", "減損", "減傳字", "減傳號", "減日", "inx"},
         .number = "減號",
         .pagedBy = {&Line::地點}},
    }};
    return vouchers.at(static_cast<std::size_t>(kind));
}

/// Each run of one using unit and custodian is a voucher of its own: A11-001, A11-002 ...
void countVouchers(Lines& lines, const Text& base) {
    // custody starts without a value, so the first line always opens voucher 001, even when its
    // unit and custodian are blank. Lines of units 甲, 甲, 乙, 甲 with one custodian get 001, 001,
    // 002, 003: a pair that comes back later starts a new voucher.
    int counter = 0;
    std::optional<Text> custody;
    for (Line& line : lines) {
        const Text next = line.使用.trimmed() + line.保管.trimmed();
        if (std::exchange(custody, next) != next && ++counter > lastCounter)
            throw Error("一次回存的增加單不得超過 999 張，請縮小日期範圍!!");
        line.新號 = base + "-" + Text::zeroLed(counter, counterDigits);
    }
}

// One transaction spans all lines, and an error on the way leaves before commit(). The table must
// be the one whose row numbers the lines carry, and field must exist under that name in both Row
// and Line.
template <class Row>
void storeNumbers(Table<Row>& table, const Lines& lines, const std::string& field) {
    Transaction transaction(table.root());
    for (const Line& line : lines)
        table.update(line.source, [&](Row& row) { setField(row, field, fieldValue(line, field)); });
    transaction.commit();
}

void writeNumbersBack(Movables& movables, VoucherKind kind, Lines& lines, const Text& base) {
    const std::string& field = voucherOf(kind).number;
    const bool counted = kind == VoucherKind::Increase;
    // An increase number ends in a dash and three digits, so its base may have 12 - 4 = 8
    // characters; A11 becomes A11-001. The other number fields are 9 wide and take the base whole.
    const std::size_t room = namedFields<Line>({field}).front().width - (counted ? counterDigits + 1 : 0);
    if (base.size() > room) throw Error("「設定回存編號」最多 " + std::to_string(room) + " 碼，請重新輸入!!");

    // The lines get the number too, so the printout shows what is stored. A base that is too long
    // or a count above 999 throws before a table is touched.
    for (Line& line : lines) setField(line, field, base);
    if (counted) countVouchers(lines, base);
    // Each kind writes to the table that its line function went through; reduction and
    // transfer-out share one.
    switch (kind) {
        case VoucherKind::Increase: return storeNumbers(movables.batches, lines, field);
        case VoucherKind::Transfer: return storeNumbers(movables.holdings, lines, field);
        case VoucherKind::ValueChange: return storeNumbers(movables.valueChanges, lines, field);
        case VoucherKind::Reduction:
        case VoucherKind::TransferOut: return storeNumbers(movables.reductions, lines, field);
    }
}

void sortByFields(Lines& lines, const std::vector<std::string>& names) {
    if (names.empty()) return;
    // One list of values per line, compared field by field in the order of the names.
    std::vector<std::vector<Value>> keys(lines.size());
    for (const std::string& name : names) {
        const std::size_t field = layoutOf<Line>().position(name);
        for (std::size_t at = 0; at < lines.size(); ++at)
            keys[at].push_back(layoutOf<Line>().get(&lines[at], field));
    }
    // A line's keys are found by its place in lines, so they are right only while the line has not
    // been moved; sortBy() has to read them before it reorders.
    sortBy(
        lines, [&](const Line& line) -> const auto& { return keys[&line - lines.data()]; });
}

/// Turns the stored lines into the printed ones.
void adapt(Lines& lines, const VoucherRequest& request, WorkArea area) {
    const Voucher& voucher = voucherOf(request.kind);
    for (Line& line : lines) {
        line.編號 = printedNumber(line.編號, area);
        // When the names are hidden, a blank 型式 takes over the item name, so that the line still
        // tells what was acquired.
        if (request.withoutItemNames && request.kind == VoucherKind::Increase) {
            if (line.型式.isBlank()) line.型式 = line.品名;
            line.品名 = {};
        }
        // The fields that cause page breaks are emptied before sorting; the unpaged orders name
        // none of them.
        if (!request.unpaged) continue;
        for (Text Line::*field : voucher.pagedBy) line.*field = {};
    }
    // Sorting comes last and therefore goes by the printed form of 編號 and by numbers just written
    // back.
    sortByFields(lines, request.unpaged ? voucher.unpagedOrder : voucher.pagedOrder);
}

}  // namespace

std::optional<Report> voucherReport(Movables& movables, const VoucherRequest& request) {
    const bool byDate = !request.firstDay.isEmpty();
    // With neither a first day nor a first number there is nothing to select by, so no table is
    // read or written.
    if (!byDate && request.firstNumber.isBlank()) return {};

    const Voucher& voucher = voucherOf(request.kind);
    Lines lines = voucher.lines(movables, request);
    if (byDate && !request.baseNumber.isBlank())
        writeNumbersBack(movables, request.kind, lines, request.baseNumber.trimmed());
    adapt(lines, request, movables.area);

    // lines is moved from here and must not be read afterwards.
    const RowSet rows = RowSet(std::move(lines)).select(voucher.columns);
    movables.root.saveWorkTable("sql/證", rows);
    // The head's seal has a layout of its own for the increase voucher; for the other kinds the
    // wish has no effect.
    const bool sealedByHead = request.kind == VoucherKind::Increase && request.withHeadSeal;
    return reportOf(
        movables.root, sealedByHead ? "證_增加單" : voucher.layout, rows,
        {{"四", request.hasFourthCopy}, {"不", request.unpaged}, {"會", request.withoutAccountingSeal}});
}

// The transfer voucher has its own text for copies without a number; the other kinds use the
// default style.
CopyStyle copyStyleOf(VoucherKind kind) {
    return kind == VoucherKind::Transfer ? CopyStyle{.unnumbered = "第 　 聯"} : CopyStyle{};
}

}  // namespace vurevidi::movable
