#pragma once

#include <array>

#include "records/installation.h"
#include "records/settings.h"
#include "records/software.h"
#include "register/movable/changes.h"

namespace vurevidi::movable {

/// A unit and the person in it, as a transfer names them: the boxes' captions, the holding's fields, and
/// where the change takes them.
template <class HoldingRow>
struct CustodyBoxes {
    const char* unitCaption;
    const char* personCaption;
    Text HoldingRow::*unit;
    Text HoldingRow::*person;
    Text Change::*newUnit;
    Text Change::*newPerson;
};

/// A fact of the batch that the change screen shows beside the holding's own, on a line of its own.
template <class BatchRow>
struct BatchFact {
    const char* caption;
    Text (*shown)(const BatchRow& batch);
};

/// What sets the change screens of the two registers apart. `Tables` is `MovableTables` or
/// `SoftwareTables`.
template <class Tables>
struct ChangeLook;

template <>
struct ChangeLook<MovableTables> {
    static constexpr const char* name = "ya3";
    static constexpr const char* caption = "財產「減損、增減、移動」登錄作業";
    static constexpr const char* itemsCaption = "財產名稱";
    /// The grid's using unit and custodian.
    static constexpr Text Holding::*usingUnit = &Holding::使用;
    static constexpr Text Holding::*custodian = &Holding::保管;
    /// The first pair also brings the location of the unit's first holding.
    static constexpr std::array<CustodyBoxes<Holding>, 1> custody{
        {{"移入單位", "新保管人", &Holding::使用, &Holding::保管, &Change::unit, &Change::custodian}}};
    static constexpr const char* transferPlace = "移入地點";
    /// A value changes by whole 元 a unit.
    static constexpr const char* amountMask = "###,###,###";
    static constexpr std::array<BatchFact<Batch>, 1> facts{{{"型式", brandAndModel}}};
    /// Movables may be scrapped once their service life has run out.
    static constexpr bool showsScrappableDate = true;

    static Movables open(DataRoot& root) { return Movables(root, currentArea(root)); }
    /// Older tables get the widths that the change screen writes.
    static void prepare(const Movables& movables) { upgradeMovableTables(movables.root, movables.area); }
    static std::string subtitleOf(const Movables& movables) { return nameOf(movables.area); }
};

template <>
struct ChangeLook<SoftwareTables> {
    static constexpr const char* name = "電腦軟體_異動";
    static constexpr const char* caption = "電腦軟體「減損、增減、移動」登錄作業";
    static constexpr const char* itemsCaption = "品名";
    static constexpr Text SoftwareHolding::*usingUnit = &SoftwareHolding::使用單位;
    static constexpr Text SoftwareHolding::*custodian = &SoftwareHolding::保管人;
    static constexpr std::array<CustodyBoxes<SoftwareHolding>, 2> custody{
        {{"保管單位", "保管人", &SoftwareHolding::保管單位, &SoftwareHolding::保管人, &Change::unit,
          &Change::custodian},
         {"使用單位", "使用人", &SoftwareHolding::使用單位, &SoftwareHolding::使用人, &Change::usingUnit,
          &Change::user}}};
    static constexpr const char* transferPlace = "地點";
    /// Per copy, to five decimals.
    static constexpr const char* amountMask = "###,###,###.#####";
    static constexpr std::array<BatchFact<SoftwareBatch>, 2> facts{
        {{"軟體名稱", [](const SoftwareBatch& batch) { return batch.軟體名稱.trimmed(); }},
         {"廠牌", [](const SoftwareBatch& batch) { return batch.廠牌.trimmed(); }}}};
    static constexpr bool showsScrappableDate = false;

    static RangeRegister<SoftwareTables> open(DataRoot& root) { return RangeRegister<SoftwareTables>(root); }
    /// The software tables are brought up to date at every login.
    static void prepare(const RangeRegister<SoftwareTables>&) {}
    static std::string subtitleOf(const RangeRegister<SoftwareTables>&) { return "無形資產"; }
};

}  // namespace vurevidi::movable
