#pragma once

#include <vector>

#include "common/table/index.h"
#include "records/lists.h"

namespace vurevidi::movable {

/// The vendor list as the entry page reads and extends it.
class VendorBook {
public:
    explicit VendorBook(DataRoot& root) : vendors_(vendors(root)) {}

    /// Each name once, in ascending order.
    std::vector<Text> names() const;
    /// Only the number, when no vendor has it.
    Vendor numbered(const Text& number) const;
    /// A name that is not listed yet is added under the next number.
    Vendor named(const Text& name);
    /// Overwrites the contact data of the vendor with that name, if there is one.
    void storeContacts(const Vendor& vendor);

private:
    Table<Vendor>& vendors_;
    Index<Vendor, Text> byName_{vendors_, [](const Vendor& vendor) { return vendor.廠商.trimmed(); }};
    Index<Vendor, Text> byNumber_{vendors_, [](const Vendor& vendor) { return vendor.inx.trimmed(); }};
    /// Finding the first free number reads every batch, so later ones count on from here.
    Text lastAdded_;
};

}  // namespace vurevidi::movable
