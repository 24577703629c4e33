/*
 * Extends the short lists of the entry screens and hands out vendor numbers. A number is worked
 * out from the stored rows on request; no counter is kept.
 */
#include "records/lists.h"

#include <algorithm>

#include "common/value/queries.h"
#include "records/movable.h"

namespace vurevidi {
namespace {

constexpr std::int64_t lastVendorNumber = 9'999;

/// All that is needed of a batch here, so that the other work areas' batches are not read whole.
struct NamedVendor {
    Text 廠商;

    Fields fields() const { return {FIELD(廠商, 4)}; }
};

Text vendorNumber(std::int64_t number) {
    if (number > lastVendorNumber) throw Error("廠商編號已用到 9999，無法再新增廠商。");
    return Text::zeroLed(number, 4);
}

}  // namespace

// The text is trimmed and cut to the field's width before the comparison, so an overlong one is
// matched by its stored part.
bool addFundingSource(DataRoot& root, const Text& source) {
    return appendUnlessListed(fundingSources(root), &FundingSource::補助, source);
}

bool addAcquisitionMethod(DataRoot& root, const Text& method) {
    return appendUnlessListed(acquisitionMethods(root), &AcquisitionMethod::新因, method);
}

std::vector<Text> fundingSourceChoices(DataRoot& root) {
    return distinctTexts(fundingSources(root), &FundingSource::補助);
}

Text nextVendorNumber(DataRoot& root) {
    std::int64_t highest = 0;
    // `Marked::Shown` brings in rows marked deleted, so their numbers are not given out again
    // either.
    for (const Vendor& vendor : vendors(root, Marked::Shown)) highest = std::max(highest, vendor.inx.toInt());
    for (const WorkArea area : workAreas) {
        for (const NamedVendor& batch : root.open<NamedVendor>(batchTable.path(area), Marked::Shown)) {
            highest = std::max(highest, batch.廠商.toInt());
        }
    }
    // With vendors up to 0012 and a batch naming 0015 the result is 0016; with no numbers at all
    // it is 0001.
    return vendorNumber(highest + 1);
}

// Reads no table. To number several vendors in a row, `nextVendorNumber` is called once and this
// counts on from its result.
Text vendorNumberAfter(const Text& number) {
    return vendorNumber(number.toInt() + 1);
}

}  // namespace vurevidi
