#pragma once

#include "depreciation/engine/fund_kinds.h"
#include "depreciation/engine/indexed_register.h"
#include "depreciation/engine/period.h"
#include "depreciation/schoolfund/funds.h"
#include "depreciation/schoolfund/yearly/figures_by_number.h"

/// How many units came and went in a year, counted from the register itself.
namespace vurevidi::schoolfund {

/// The fund kind and the ministry flag of a batch, which are those that the engine gives its first holding.
depreciation::Fund 動產_財產來源(const depreciation::IndexedRegister& assets, const Text& 編號, BatchKey inx);

FiguresByNumber movableIncreases(const depreciation::IndexedRegister& assets, Period year, Fund fund);
FiguresByNumber movableDecreases(const depreciation::IndexedRegister& assets, Period year, Fund fund);

/// One for each ledger line of that kind in the period, if the fund's closing count has its item or would
/// have it. By any other test the opening count would differ from last year's closing count. Other public
/// bodies' buildings count in no fund.
FiguresByNumber realMovements(const depreciation::IndexedRegister& assets, Period period, const Text& kind,
                              Fund fund);

/// One for each "減損" line of a land improvement that is custodial by its age or its funding.
FiguresByNumber custodialImprovementDecreases(const depreciation::IndexedRegister& assets, Period year);

/// One for each "減損" line of a building that was acquired before the base date or registered as 代管資產.
/// `fund` is the custodial one or the public budget, which leaves the ministry's buildings out. Other public
/// bodies' buildings count in neither.
FiguresByNumber 不動產_數量減少(const depreciation::IndexedRegister& assets, Period year, Fund fund);

}  // namespace vurevidi::schoolfund
