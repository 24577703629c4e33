/*
 * Checks what is read from a property number alone, its level and kind, and the arithmetic of
 * serial ranges.
 */
#include "records/property_number.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace vurevidi {
namespace {

TEST(PropertyNumber, TellsItsLevelAndItsTable) {
    struct Case {
        Text number;
        Level level;
        bool (*kind)(const Text&);
    };
    // The length gives the level: 1, 3, 5 or 7 digits, and more for an item. The first digit does
    // not settle the kind, as 111 is an improvement but 11001 is land.
    for (const auto& [number, level, kind] :
         {Case{"1", Level::Category, isLand}, Case{"111", Level::Group, isLandImprovement},
          Case{"11001", Level::Class, isLand}, Case{" 2010301 ", Level::Subclass, isBuilding},
          Case{"50301011", Level::Item, isMovable}, Case{"801010101", Level::Item, isMovable}}) {
        EXPECT_EQ(levelOf(number), level) << number.utf8();
        for (const auto test : {isLand, isLandImprovement, isBuilding, isMovable}) {
            // Exactly one of the four tests may accept a number.
            EXPECT_EQ(test(number), test == kind) << number.utf8();
        }
    }
}

TEST(PropertyNumber, OfANonConsumableIsPrintedWithOneLeadingSix) {
    // A number that begins with 6 already gets no second one.
    EXPECT_EQ(printedNumber("314030701", WorkArea::NonConsumables), "6314030701");
    EXPECT_EQ(printedNumber("6010101", WorkArea::NonConsumables), "6010101");
    EXPECT_EQ(printedNumber("314030701", WorkArea::Precious), "314030701");
}

TEST(SerialRange, CountsBothEnds) {
    const SerialRange range{4, 10};
    EXPECT_EQ(range.sharedCount({1, 4}), 1);
    // All of 4 to 10 lies within 1 to 20: 10 - 4 + 1 = 7.
    EXPECT_EQ(range.sharedCount({1, 20}), 7);
    EXPECT_EQ(range.sharedCount({13, 20}), 0);
    EXPECT_FALSE(range.overlaps({11, 11}));
    EXPECT_TRUE(range.covers(range));
    EXPECT_FALSE(range.covers({3, 5}));
}

}  // namespace
}  // namespace vurevidi
