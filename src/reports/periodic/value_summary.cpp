/*
 * Builds the value summary: one row for each class of public use, with count, area and value for
 * each kind of property at the end date. It first fills in missing classes in the register, then
 * adds up real property from its ledger lines, and movables partly from a depreciation snapshot
 * and partly from the register's movements. The two rows of sums are computed last, from the
 * finished class rows. The filled-in classes and the snapshot are saved with the same transaction,
 * so building the summary also changes stored data.
 */
#include "reports/periodic/value_summary.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "depreciation/engine/builders.h"
#include "depreciation/engine/snapshots.h"
#include "records/property_number.h"
#include "reports/periodic/movements.h"

namespace vurevidi::periodic {
namespace {

using Rows = std::vector<SummaryRow>;
using Figures = SummaryRow::Figures;
using Kind = SummaryRow::Kind;

// Serves as the index of both captions and rows, so the three must keep one order. Public and
// Total are sums, and lineOf never returns them.
enum Line { Public, Official, Common, Enterprise, NonPublic, Total };

constexpr std::array captions{"甲、公用財產",     "　一、公務用財產", "　二、公共用財產",
                              "　三、事業用財產", "乙、非公用財產",   "　　合　　計"};

const Text officialUse = "公務用";

std::optional<Line> lineOf(const Text& publicUse) {
    static const std::pair<Text, Line> classes[] = {
        {officialUse, Official}, {"公共用", Common}, {"事業用", Enterprise}, {"非公用", NonPublic}};
    for (const auto& [name, line] : classes) {
        if (publicUse.trimmedEquals(name)) return line;
    }
    return std::nullopt;
}

// The first match decides. A number that is neither equipment nor a security has no kind here and
// is left out by addMovables.
std::optional<Kind> movableKindOf(const Text& number) {
    if (depreciation::allMachinery.takes(number)) return Kind::Machinery;
    if (depreciation::allTransport.takes(number)) return Kind::Transport;
    if (depreciation::allMiscellaneous.takes(number)) return Kind::Miscellaneous;
    if (isSecurity(number)) return Kind::Securities;
    return std::nullopt;
}

Kind kindOf(const depreciation::RealItem& item) {
    using enum depreciation::RealItem::Kind;
    return item.kind == Land ? Kind::Land : item.kind == Improvement ? Kind::Improvements : Kind::Buildings;
}

void add(Figures& sum, const Figures& part) {
    sum.count += part.count;
    sum.area += part.area;
    sum.value += part.value;
}

// Writes to the stored table, not to a copy, and touches only rows whose class is blank.
template <class Row>
void defaultToOfficialUse(Table<Row>& table, Text Row::*publicUse) {
    table.updateIf([&](const Row& row) { return (row.*publicUse).isBlank(); },
                   [&](Row& row) { row.*publicUse = officialUse; });
}

// Adds up the lines dated up to the end. With lines of 0114/01/10 and 0114/05/02 and an end of
// 0114/03/31, only the first counts; a line without a date is skipped.
Figures figuresOf(const depreciation::RealItem& item, Date end) {
    Figures figures;
    bool isGone = false;
    for (const LedgerLine* line : item.lines) {
        if (line->s1.isEmpty() || line->s1 > end) continue;
        add(figures, {registersItem(*line), line->s3, line->s4});
        isGone = isGone || removesItem(*line);
    }
    // One removing line within the period sets the count to 0, however many lines registered the
    // item. Area and value stay the plain sums of the lines.
    if (isGone) figures.count = 0;
    return figures;
}

void addRealProperty(Rows& rows, const IndexedRegister& assets, Date end) {
    for (const depreciation::RealItem& item : assets.realItems()) {
        const auto line = lineOf(item.publicUse);
        // An item whose class matches none of the four names appears in no row, and so not in the
        // total either.
        if (line) add(rows[*line].kinds[kindOf(item)], figuresOf(item, end));
    }
}

/// The equipment of the public classes agrees with the depreciation statements; the other movables are
/// summed from the register.
void addMovables(Rows& rows, const IndexedRegister& assets, const depreciation::AssetEntries& snapshot,
                 Date end) {
    const auto addFrom = [&](bool fromSnapshot, const Text& number, const Text& publicUse, Figures figures) {
        const auto line = lineOf(publicUse);
        const auto kind = movableKindOf(number);
        if (!line || !kind) return;
        const bool isPublicEquipment = *line != NonPublic && *kind != Kind::Securities;
        // Lets each movable in from one source only. A machine for official use is taken from the
        // snapshot and refused when its movements come by; a non-public machine or a security is
        // the other way round.
        if (isPublicEquipment == fromSnapshot) add(rows[*line].kinds[*kind], figures);
    };
    for (const depreciation::AssetEntry& entry : snapshot) {
        addFrom(true, entry.編號, entry.公用區分, {.count = entry.數量, .value = entry.金額});
    }
    for (const Movement& movement : movementsUpTo(assets, end)) {
        // Movements with a ledger line are real property, which addRealProperty has counted
        // already.
        const Batch* batch = movement.line ? nullptr : assets.findBatch(movement.inx);
        if (!batch) continue;
        addFrom(false, *movement.編號, batch->公用, {.count = movement.count, .value = movement.value});
    }
}

// Adds to what the sum row holds, so that row must still be zero and each sum may be made only
// once.
void sumUp(Rows& rows, Line sum, std::initializer_list<Line> parts) {
    for (const Line part : parts) {
        for (int kind = 0; kind < SummaryRow::kindCount; ++kind) {
            add(rows[sum].kinds[kind], rows[part].kinds[kind]);
        }
    }
}

}  // namespace

Decimal SummaryRow::totalValue() const {
    Decimal total;
    for (const Figures& kind : kinds) total += kind.value;
    return total;
}

Fields SummaryRow::fields() const {
    // One letter for each kind, in the order of Kind, so reordering the enum would rename the
    // stored columns.
    constexpr std::string_view letters = "abcdefj";
    Fields all{FIELD(aa, 16)};
    for (int kind = 0; kind < kindCount; ++kind) {
        // The digit starts again for each kind. Land and buildings get 1 for the count, 2 for the
        // area and 3 for the value; the others have no area, so their value is 2.
        int digit = 0;
        const auto nextName = [&] { return letters[kind] + std::to_string(++digit); };
        all.emplace_back(nextName(), kinds[kind].count, 10);
        if (kind == Land || kind == Buildings) all.emplace_back(nextName(), kinds[kind].area, 14, 2);
        all.emplace_back(nextName(), kinds[kind].value, 15);
    }
    return all;
}

std::vector<SummaryRow> g20(DataRoot& root, Date end) {
    const Settings unit = settings(root);
    const WorkArea area = areaOf(unit);

    Transaction transaction(root);
    // Blank classes are filled in before the register is indexed; otherwise lineOf would match no
    // row for these items and they would be missing from the summary.
    defaultToOfficialUse(landTable(root, area), &Land::b02);
    defaultToOfficialUse(improvementTable(root, area), &LandImprovement::公用);
    defaultToOfficialUse(buildingTable(root, area), &Building::G02);
    defaultToOfficialUse(batchTable(root, area), &Batch::公用);
    const IndexedRegister assets(root, area);
    const depreciation::AssetEntries snapshot = depreciation::折舊計算_批次(assets, end);

    Rows rows;
    for (const char* caption : captions) rows.push_back({.aa = caption});
    addRealProperty(rows, assets, end);
    addMovables(rows, assets, snapshot, end);
    const AccountOnlyBalance& machinery = unit.accountOnly(area, BalanceClass::Machinery);
    // This machinery is in no register row, so it is added by hand to official use. It must come
    // before the sums to reach the public and total rows.
    add(rows[Official].kinds[Kind::Machinery], {.count = machinery.quantity, .value = machinery.amount});
    sumUp(rows, Public, {Official, Common, Enterprise});
    // Needs the finished Public row, so it comes second. With 100, 20 and 30 in the public classes
    // and 5 non-public, Public is 150 and Total 155.
    sumUp(rows, Total, {Public, NonPublic});

    // Saves the very snapshot that the equipment figures were taken from, so the stored one agrees
    // with the summary.
    depreciation::saveSnapshot(root, depreciation::closingSnapshot, snapshot);
    transaction.commit();
    return rows;
}

}  // namespace vurevidi::periodic
