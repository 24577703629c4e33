/*
 * Sorts property numbers into balance categories by their leading digits and gives each category
 * the key of its table row. One prefix table serves both directions, with office buildings, a
 * range rather than a prefix, handled beside it. Set membership uses the same lookup with all
 * finer categories split off, so a set holding only `Machinery` refuses a computer.
 */
#include "depreciation/engine/category.h"

#include <array>
#include <string_view>

#include "records/property_number.h"

namespace vurevidi::depreciation {
namespace {

struct Prefix {
    std::string_view digits;
    Category category;
};

/// The first match counts, so a longer prefix stands before the shorter one that it refines.
constexpr Prefix prefixes[] = {
    {"111", Category::LandImprovements},
    {"1", Category::Land},
    {"20106", Category::Dormitories},
    {"2", Category::OtherBuildings},
    {"314", Category::Computers},
    {"3", Category::Machinery},
    {"40201", Category::Ships},
    {"40302", Category::Aircraft},
    {"4010705", Category::Motorcycles},
    {"40107", Category::MotorVehicles},
    {"4", Category::OtherTransport},
    {"503", Category::Books},
    {"504", Category::Class504},
    {"5", Category::OtherMiscellaneous},
    {"6", Category::NonConsumables},
    {"8", Category::Securities},
    {"9", Category::Rights},
};

/// Office buildings have no prefix of their own: they are the classes of category 2 up to this one.
constexpr std::string_view lastOfficeClass = "20105";
constexpr std::string_view officeKey = "20103";

}  // namespace

bool Categories::takes(const Text& 編號) const {
    return has(balanceCategoryOf(編號, finerCategories));
}

Category balanceCategoryOf(const Text& 編號, Categories splitOff) {
    const std::string_view number = 編號.bytes();
    // Text order over the first five digits decides: "2010399" is cut to "20103" and is an office,
    // while "20106" goes on to the table.
    if (number.starts_with('2') && number.substr(0, lastOfficeClass.size()) <= lastOfficeClass) {
        return Category::OfficeBuildings;
    }
    // A finer category that is not split off is passed over in favour of a shorter prefix:
    // "3140101" then reaches "3" and gives `Machinery`.
    for (const auto& [digits, category] : prefixes) {
        if (!number.starts_with(digits.front()) || !number.starts_with(digits)) continue;
        if (!finerCategories.has(category) || splitOff.has(category)) return category;
    }
    return Category::None;
}

const Text& balanceKey(Category category) {
    // Built once, on the first call. `None` must stay the last enumerator, since it sizes the
    // array; its slot is never filled and stays blank.
    static const auto keys = [] {
        std::array<Text, std::size_t(Category::None) + 1> byCategory;
        for (const Prefix& prefix : prefixes) {
            byCategory[std::size_t(prefix.category)] = Text::fromBytes(prefix.digits);
        }
        byCategory[std::size_t(Category::OfficeBuildings)] = Text::fromBytes(officeKey);
        return byCategory;
    }();
    return keys[std::size_t(category)];
}

bool isOfClass(const Text& 編號, const Text& 類別) {
    if (類別.bytes() == "5-503") return 編號.bytes().starts_with('5') && !isBook(編號);
    return 編號.beginsWith(類別);
}

}  // namespace vurevidi::depreciation
