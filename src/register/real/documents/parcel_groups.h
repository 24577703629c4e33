#pragma once

#include <array>
#include <set>
#include <vector>

#include "register/real/cards.h"

/// Printing land by groups: the parcels that agree in one field.
namespace vurevidi::real {

struct ParcelGrouping {
    const char* name;
    Text Land::*field;
    /// Stands before the group's value on the list.
    const char* heading;

    Text groupOf(const Land& parcel) const { return (parcel.*field).trimmed(); }
};

inline constexpr std::array<ParcelGrouping, 6> parcelGroupings{{
    {"地目", &Land::a06, "地目："},
    {"地段", &Land::a04段, "地段："},
    {"公用區分", &Land::b02, "公用別："},
    {"使用關係", &Land::b05, "使用關係："},
    {"使用單位", &Land::b04, "使用單位："},
    {"權屬", &Land::a09, "土地權屬："},
}};

struct ParcelChoice {
    /// The grouping, counted from 1; 0 for none.
    int KK = 0;
    /// None stands for all.
    std::set<Text> groups;

    bool isGrouped() const { return KK != 0; }
    const ParcelGrouping& grouping() const { return parcelGroupings.at(KK - 1); }
    bool takes(const Land& parcel) const {
        return groups.empty() || groups.contains(grouping().groupOf(parcel));
    }
};

/// The groups that parcels are in, in ascending order.
std::vector<Text> groupsOf(const Table<Land>& parcels, const ParcelGrouping& grouping);

/// 甲式財產卡: the cards of the chosen parcels, group by group.
Cards cardsOfGroups(const RealTables& tables, const ParcelChoice& choice);

}  // namespace vurevidi::real
