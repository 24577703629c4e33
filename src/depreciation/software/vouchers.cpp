/*
 * Builds the lines of the increase, value change and reduction vouchers from the register's rows
 * and hands them to a report layout. voucherReport loads the rows, then picks both the line
 * builder and the layout by the request's kind, so the two must agree. Each builder walks one kind
 * of row, keeps what selects accepts, fills in names and prices through a RegisterIndex, and sorts
 * at the end. An unpaged request blanks the custody columns, which otherwise lead the sort.
 */
#include "depreciation/software/vouchers.h"

#include <algorithm>
#include <map>

#include "common/value/queries.h"
#include "records/property_number.h"
#include "records/settings.h"

namespace vurevidi::software {
namespace {

// A first day, when given, decides alone and the numbers are ignored. Otherwise the numbers do, a
// blank last number standing for the first one, and a blank first number selects nothing.
bool selects(const VoucherRequest& request, const Text& number, Date day) {
    if (!request.firstDay.isEmpty()) return day.isBetween(request.firstDay, request.lastDay);
    const Text first = request.firstNumber.trimmed();
    const Text last = request.lastNumber.isBlank() ? first : request.lastNumber.trimmed();
    if (first.isBlank()) return false;
    const Text own = number.trimmed();
    // Each bound is compared with only as many leading characters as it has, so a short bound
    // covers all numbers that begin with it. From "301" to "303", the number "30399" is cut to
    // "303" and is taken, while "30401" is cut to "304" and is not.
    return own.left(first.size()) >= first && own.left(last.size()) <= last;
}

/// A catalogue row that is missing leaves the name and unit blank.
SoftwareCatalogueItem itemOf(const RegisterIndex& index, const Text& number) {
    const SoftwareCatalogueItem* item = index.itemOf(number);
    return item ? *item : SoftwareCatalogueItem();
}

// Blank custody makes lines equal on those four columns, so a sort led by them falls through to
// its next keys.
template <class Line>
void clearCustody(Line& line) {
    line.保管單位 = line.保管人 = line.使用單位 = line.使用人 = {};
}

// Row is a holding or a value change; both carry the same four columns.
template <class Line, class Row>
void copyCustody(Line& line, const Row& row) {
    line.保管單位 = row.保管單位;
    line.保管人 = row.保管人;
    line.使用單位 = row.使用單位;
    line.使用人 = row.使用人;
}

// Turns a padded serial into a number that can be counted with: "00012" gives 12.
std::int64_t serialOf(const Text& serial) {
    return serial.trimmed().toInt();
}

/// How many serials two ranges share.
std::int64_t overlapOf(const SoftwareValueChange& a, const ValueChangeLine& b) {
    const std::int64_t first = std::max(serialOf(a.序1), serialOf(b.序1));
    const std::int64_t last = std::min(serialOf(a.序2), serialOf(b.序2));
    // Both ends count, hence the 1: ranges 3-8 and 6-10 share 6 to 8, which is 3 serials. Ranges
    // 1-2 and 5-6 give 2 - 5 + 1 = -2, which the floor turns into 0; otherwise a change to other
    // serials would lower the price.
    return std::max<std::int64_t>(last - first + 1, 0);
}

// The head seal has a layout of its own for the increase voucher only; the other kinds ignore the
// choice.
const char* layoutOf(const VoucherRequest& request) {
    switch (request.kind) {
        case VoucherKind::Increase: return request.withHeadSeal ? "d4/軟體增加單_首長用印" : "d4/軟體增加單";
        case VoucherKind::ValueChange: return "d4/軟體增減值單";
        case VoucherKind::Reduction: return "d4/軟體減損單";
    }
    // Reached when the kind is none of the enumerators, since it may come from a cast.
    // voucherReport falls back to increase lines in the same case.
    return "d4/軟體增加單";
}

}  // namespace

Fields IncreaseLine::fields() const {
    return {
        FIELD(新號, 12),     FIELD(購日),       FIELD(新日),         FIELD(編號, 11),     FIELD(序1, 5),
        FIELD(序2, 5),       FIELD(品名, 30),   FIELD(軟體名稱, 50), FIELD(廠牌, 50),     FIELD(新因, 10),
        FIELD(單位, 8),      FIELD(數量, 10),   FIELD(總價, 15),     FIELD(年限, 2),      FIELD(新傳字, 10),
        FIELD(新傳號, 10),   FIELD(新會計, 20), FIELD(補助, 60),     FIELD(保管單位, 16), FIELD(保管人, 16),
        FIELD(使用單位, 16), FIELD(使用人, 16), FIELD(來源, 20),     FIELD(地點, 16),     FIELD(殘值, 4, 2)};
}

Fields ValueChangeLine::fields() const {
    return {FIELD(新日),       FIELD(編號, 11),     FIELD(序1, 5),      FIELD(序2, 5),
            FIELD(品名, 30),   FIELD(單位, 8),      FIELD(數量, 10),    FIELD(原價, 20, 5),
            FIELD(inx, 10),    FIELD(保管單位, 16), FIELD(保管人, 16),  FIELD(使用單位, 16),
            FIELD(使用人, 16), FIELD(增日),         FIELD(增號, 12),    FIELD(增傳字, 10),
            FIELD(增傳號, 10), FIELD(增因, 40),     FIELD(增值, 20, 5), FIELD(軟體名稱, 50),
            FIELD(廠牌, 50)};
}

Fields ReductionLine::fields() const {
    return {
        FIELD(新),         FIELD(新日),       FIELD(編號, 11),     FIELD(序1, 5),     FIELD(序2, 5),
        FIELD(品名, 30),   FIELD(單位, 8),    FIELD(軟體名稱, 50), FIELD(廠牌, 50),   FIELD(數量, 10),
        FIELD(原價, 15),   FIELD(inx, 10),    FIELD(保管單位, 16), FIELD(保管人, 16), FIELD(使用單位, 16),
        FIELD(使用人, 16), FIELD(來源, 20),   FIELD(地點, 16),     FIELD(年限, 2),    FIELD(減號, 12),
        FIELD(減損, 16),   FIELD(減傳字, 10), FIELD(減傳號, 10),   FIELD(減日),       FIELD(本期攤銷, 15)};
}

// Gives one line to each holding of a selected batch: a batch held as 00001-00003 and 00004-00005
// prints two lines that share the batch's columns and differ in serials, count, total and custody.
std::vector<IncreaseLine> increaseLinesOf(const SoftwareRows& rows, const VoucherRequest& request) {
    const RegisterIndex index(rows);
    std::vector<IncreaseLine> lines;
    for (const SoftwareBatch& batch : rows.batches) {
        if (!selects(request, batch.編號, batch.新日)) continue;
        const SoftwareCatalogueItem item = itemOf(index, batch.編號);
        const auto lineOf = [&](const SoftwareHolding* holding) {
            IncreaseLine line{.新號 = batch.新號,
                              .購日 = batch.購日,
                              .新日 = batch.新日,
                              .編號 = batch.編號,
                              .品名 = item.品名,
                              .軟體名稱 = batch.軟體名稱,
                              .廠牌 = batch.廠牌,
                              .新因 = batch.新因,
                              .單位 = item.單位,
                              .年限 = batch.年限,
                              .新傳字 = batch.新傳字,
                              .新傳號 = batch.新傳號,
                              .新會計 = batch.新會計,
                              .補助 = batch.補助,
                              .殘值 = item.殘值};
            // Without a holding, the serials, count, total, custody, source and place keep their
            // defaults.
            if (holding) {
                line.序1 = holding->序1;
                line.序2 = holding->序2;
                line.數量 = holding->數量;
                // The product is rounded, not the unit price, so that a fraction is not lost once
                // for each copy.
                line.總價 = (batch.單價 * holding->數量).rounded();
                copyCustody(line, *holding);
                line.來源 = holding->來源;
                line.地點 = holding->地點;
            }
            return line;
        };
        const std::span<const SoftwareHolding* const> holdings = index.holdingsOf(batchOf(batch));
        for (const SoftwareHolding* holding : holdings) lines.push_back(lineOf(holding));
        // A batch without holdings still prints, with its batch columns alone.
        if (holdings.empty()) lines.push_back(lineOf(nullptr));
    }
    // Custody is blank here, so the voucher numbers lead the order; otherwise custody leads, which
    // keeps the lines of one keeper together.
    if (request.unpaged) {
        for (IncreaseLine& line : lines) clearCustody(line);
        sortBy(lines, &IncreaseLine::新傳號, &IncreaseLine::新號, &IncreaseLine::新日, &IncreaseLine::編號,
               &IncreaseLine::序1);
    } else {
        sortBy(lines, &IncreaseLine::保管單位, &IncreaseLine::保管人, &IncreaseLine::使用單位,
               &IncreaseLine::使用人, &IncreaseLine::新傳號, &IncreaseLine::新號);
    }
    return lines;
}

// Gives one line to each selected change. Its original price is what the serials were worth before
// the change: the batch's unit price times the count, plus what changes of earlier days added.
std::vector<ValueChangeLine> valueChangeLinesOf(const SoftwareRows& rows, const VoucherRequest& request) {
    const RegisterIndex index(rows);
    std::vector<ValueChangeLine> lines;
    for (const SoftwareValueChange& change : rows.changes) {
        if (!selects(request, change.編號, change.增日)) continue;
        const SoftwareBatch* batch = index.batchOf(batchOf(change));
        // The original price and the names come from the batch, so a change without one gets no
        // line.
        if (!batch) continue;
        const SoftwareCatalogueItem item = itemOf(index, change.編號);
        // 新日 takes the batch's 購日 here, unlike in the increase lines. The reference stays valid
        // because nothing else is added to the vector in this pass.
        ValueChangeLine& line = lines.emplace_back(ValueChangeLine{.新日 = batch->購日,
                                                                   .編號 = change.編號,
                                                                   .序1 = change.序1,
                                                                   .序2 = change.序2,
                                                                   .品名 = item.品名,
                                                                   .單位 = item.單位,
                                                                   .數量 = change.數量,
                                                                   .原價 = batch->單價 * change.數量,
                                                                   .inx = change.inx,
                                                                   .增日 = change.增日,
                                                                   .增號 = change.增號,
                                                                   .增傳字 = change.增傳字,
                                                                   .增傳號 = change.增傳號,
                                                                   .增因 = change.增因,
                                                                   .增值 = change.增單 * change.數量,
                                                                   .軟體名稱 = batch->軟體名稱,
                                                                   .廠牌 = batch->廠牌});
        copyCustody(line, change);
        if (request.unpaged) {
            clearCustody(line);
            // With these blank as well as the custody, unpaged lines sort by 增日, then number and
            // first serial.
            line.增號 = line.增傳號 = {};
        }
        // What the earlier changes had added to these serials.
        for (const SoftwareValueChange* earlier : index.changesOf(batchOf(change))) {
            // Only strictly earlier days count, which leaves out the change itself and others of
            // its day. Three copies at 1000, serials 1-3, start at 3000; an earlier change of 200
            // a copy on serials 2-5 shares two of them and adds 400, giving 3400.
            if (earlier->增日 < change.增日) line.原價 += earlier->增單 * overlapOf(*earlier, line);
        }
    }
    sortBy(lines, &ValueChangeLine::保管單位, &ValueChangeLine::保管人, &ValueChangeLine::使用單位,
           &ValueChangeLine::使用人, &ValueChangeLine::增號, &ValueChangeLine::增傳號, &ValueChangeLine::增日,
           &ValueChangeLine::編號, &ValueChangeLine::序1);
    return lines;
}

std::vector<ReductionLine> reductionLinesOf(const SoftwareRows& rows, const VoucherRequest& request) {
    const ItemValuation valuation(rows);
    // Refers into valuation, which must therefore outlive it.
    const RegisterIndex& index = valuation.index;
    std::vector<ReductionLine> lines;
    for (const SoftwareReduction& reduction : rows.reductions) {
        if (!selects(request, reduction.編號, reduction.減日)) continue;
        const SoftwareCatalogueItem item = itemOf(index, reduction.編號);
        ReductionLine line{.編號 = reduction.編號,
                           .序1 = reduction.序1,
                           .序2 = reduction.序2,
                           .品名 = item.品名,
                           .單位 = item.單位,
                           .地點 = reduction.地點,
                           .減號 = reduction.減號,
                           .減損 = reduction.減損,
                           .減傳字 = reduction.減傳字,
                           .減傳號 = reduction.減傳號,
                           .減日 = reduction.減日};
        // A reduction whose batch is not found still prints, with its own columns and the
        // catalogue's name and unit.
        if (const SoftwareBatch* batch = index.batchOf(batchOf(reduction))) {
            // 新 holds the batch's 新日, while 新日 holds its 購日.
            line.新 = batch->新日;
            line.新日 = batch->購日;
            line.軟體名稱 = batch->軟體名稱;
            line.廠牌 = batch->廠牌;
            line.inx = batch->inx;
            line.年限 = batch->年限;
            const std::span<const SoftwareHolding* const> holdings = index.holdingsOf(batchOf(*batch));
            // The holding is matched by its first serial alone, blanks aside, within the batch.
            // Count, price, custody and source then come from the holding; without a match they
            // keep their defaults.
            const auto holding = std::ranges::find_if(holdings, [&](const SoftwareHolding* held) {
                return held->序1.trimmedEquals(reduction.序1);
            });
            if (holding != holdings.end()) {
                line.數量 = (*holding)->數量;
                line.原價 = ((*holding)->數量 * batch->單價).rounded();
                copyCustody(line, **holding);
                line.來源 = (*holding)->來源;
            }
            // As of the reduction's own day, so that a holding entered earlier in the month is found.
            line.本期攤銷 = valuation.valueOf(reduction.減日, reduction.編號, reduction.序1, batch->inx);
        }
        // Must follow the copying above, which would fill the custody in again.
        if (request.unpaged) clearCustody(line);
        lines.push_back(std::move(line));
    }
    sortBy(lines, &ReductionLine::保管單位, &ReductionLine::保管人, &ReductionLine::使用單位,
           &ReductionLine::使用人, &ReductionLine::減號, &ReductionLine::減傳號, &ReductionLine::減日,
           &ReductionLine::編號, &ReductionLine::序1);
    return lines;
}

Report voucherReport(DataRoot& root, const VoucherRequest& request) {
    const SoftwareTables tables(root);
    const SoftwareRows rows = SoftwareRows::of(tables, settings(root).基日);
    // Increase leaves the switch to share the last return with a kind that is none of the
    // enumerators.
    RowSet lines = [&]() -> RowSet {
        switch (request.kind) {
            case VoucherKind::ValueChange: return RowSet(valueChangeLinesOf(rows, request));
            case VoucherKind::Reduction: return RowSet(reductionLinesOf(rows, request));
            case VoucherKind::Increase: break;
        }
        return RowSet(increaseLinesOf(rows, request));
    }();
    return reportOf(root, layoutOf(request), std::move(lines));
}

}  // namespace vurevidi::software
