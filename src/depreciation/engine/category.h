#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/value/text.h"

/// Where a property number belongs in a balance statement.
namespace vurevidi::depreciation {

/// The balance categories, in the row order of the category balance table.
enum class Category {
    Land,
    LandImprovements,
    OfficeBuildings,
    Dormitories,
    OtherBuildings,
    Machinery,
    Computers,
    Ships,
    Aircraft,
    MotorVehicles,
    Motorcycles,
    OtherTransport,
    Books,
    Class504,
    OtherMiscellaneous,
    NonConsumables,
    Securities,
    Rights,
    /// A number that no statement has a line for.
    None,
};

/// A set of categories.
class Categories {
public:
    constexpr Categories() = default;
    constexpr Categories(Category category) : bits_(1U << unsigned(category)) {}
    constexpr Categories(std::initializer_list<Categories> parts) {
        for (const Categories part : parts) bits_ |= part.bits_;
    }

    constexpr bool has(Category category) const { return (bits_ & Categories(category).bits_) != 0; }
    /// Whether the number belongs to one of them, with every category split off.
    bool takes(const Text& 編號) const;

private:
    std::uint32_t bits_ = 0;
};

/// The categories that only some statements split off from machinery, motor vehicles and miscellaneous.
inline constexpr Categories finerCategories{Category::Computers, Category::Motorcycles, Category::Class504};

/// Everything under one first digit.
inline constexpr Categories allBuildings{Category::OfficeBuildings, Category::Dormitories,
                                         Category::OtherBuildings};
inline constexpr Categories allMachinery{Category::Machinery, Category::Computers};
inline constexpr Categories allTransport{Category::Ships, Category::Aircraft, Category::MotorVehicles,
                                         Category::Motorcycles, Category::OtherTransport};
inline constexpr Categories allMiscellaneous{Category::Books, Category::Class504,
                                             Category::OtherMiscellaneous};

inline constexpr Categories allRealProperty{Category::Land, Category::LandImprovements, allBuildings};

/// `splitOff` names the `finerCategories` that the statement shows on lines of their own.
Category balanceCategoryOf(const Text& 編號, Categories splitOff = {});

/// The key `inx` of the category's row in the category balance table: "1", "111", "20103" ...; blank for
/// `Category::None`.
const Text& balanceKey(Category category);

/// Whether the number begins with the class code. "" takes every number, and "5-503" the miscellaneous
/// equipment without the books.
bool isOfClass(const Text& 編號, const Text& 類別);

}  // namespace vurevidi::depreciation
