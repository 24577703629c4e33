/*
 * Builds the worksheet of a period by passing one sheet through the movables, the real property
 * and the closing steps, in that order. `worksheetOf` serves a single window with memory of its
 * own, while `fillWorksheet` lets the caller keep the rows' buffer and the memory between windows.
 */
#include "depreciation/worksheet/worksheet.h"

#include <algorithm>

#include "common/value/error.h"
#include "common/value/threads.h"
#include "depreciation/worksheet/movable_rows.h"
#include "depreciation/worksheet/real_rows.h"

namespace vurevidi::worksheet {

void Rules::replaceStep(Step step, const std::vector<Step>& replacement) {
    const auto place = std::ranges::find(closingSteps, step);
    if (place == closingSteps.end()) throw Error("程式錯誤：折舊計算沒有要替換的步驟。");
    // The replacement takes the place of the first match, so the steps around it keep their order.
    // An empty replacement just removes the step.
    closingSteps.insert(closingSteps.erase(place), replacement.begin(), replacement.end());
}

void eachRow(Sheet& sheet, const std::function<void(Row&)>& change) {
    inStretches(sheet.rows.size(), 4096, [&](std::size_t first, std::size_t end) {
        for (std::size_t at = first; at < end; ++at) change(sheet.rows[at]);
    });
}

Rows worksheetOf(const IndexedRegister& assets, Period period, const Rules& rules) {
    Rows rows;
    RunMemory memory;
    fillWorksheet(rows, assets, period, rules, memory);
    return rows;
}

void fillWorksheet(Rows& rows, const IndexedRegister& assets, Period period, const Rules& rules,
                   RunMemory& memory) {
    // Clearing keeps the allocated buffer. It moves into the sheet and back to the caller at the
    // end, so the next window can fill it again.
    rows.clear();
    Sheet sheet{assets, period, rules, std::move(rows), &memory};
    const depreciation::RegisterRows& stored = assets.rows();
    // Rows are wide, and growing would move them all.
    sheet.rows.reserve(stored.holdings.size() + stored.valueChanges.size() + stored.reductions.size() +
                       stored.ledger.size());
    addMovables(sheet);
    addRealProperty(sheet);
    for (const Step step : rules.closingSteps) step(sheet);
    rows = std::move(sheet.rows);
}

}  // namespace vurevidi::worksheet
