/*
 * Looks vendors up by trimmed name or number through two indexes, and adds or rewrites rows in the
 * shared vendor table.
 */
#include "register/movable/vendor_book.h"

namespace vurevidi::movable {

std::vector<Text> VendorBook::names() const {
    std::vector<Text> listed;
    for (const auto& [name, rows] : byName_.groups()) {
        if (!name.isBlank()) listed.push_back(name);
    }
    return listed;
}

Vendor VendorBook::numbered(const Text& number) const {
    const Vendor* vendor = number.isBlank() ? nullptr : byNumber_.first(number.trimmed());
    // An unknown number comes back as it was given, with the other fields empty.
    return vendor ? *vendor : Vendor{.inx = number};
}

Vendor VendorBook::named(const Text& name) {
    if (const Vendor* listed = byName_.first(name.trimmed())) return *listed;
    // Two new names in a row scan once; the second number follows from lastAdded_.
    const Text number =
        lastAdded_.isBlank() ? nextVendorNumber(vendors_.root()) : vendorNumberAfter(lastAdded_);
    const RowId added = vendors_.append({.inx = number, .廠商 = name.trimmed()});
    lastAdded_ = number;
    return vendors_[added];
}

void VendorBook::storeContacts(const Vendor& vendor) {
    if (vendor.廠商.isBlank()) return;
    // Of several rows with one name, the one that the batch names.
    for (const RowId id : byName_.ids(vendor.廠商.trimmed())) {
        // Name and number must both match, otherwise nothing is written.
        if (vendors_[id].inx == vendor.inx) return vendors_.replace(id, vendor);
    }
}

}  // namespace vurevidi::movable
