/*
 * Supplies one constant table that ties groups of depreciation categories to the cells of the
 * balance statement. `members` gathers several categories on one line, as with all buildings under
 * `OtherBuildings`; the lines without it name a single category in `row`.
 */
#include "private/balance_lines.h"

namespace vurevidi::private_school {

using depreciation::Category;

const worksheet::BalanceTable& balanceLines() {
    // The short cell lists are positional: count, area, value, hectares. The empty second text in
    // the machinery, books and last lines holds the area's place, so that the value stays third.
    static const worksheet::BalanceTable table{
        .lines =
            {
                {.row = Category::Land,
                 .areas = true,
                 .opensWithEntered = true,
                 .decreaseValue = nullptr,
                 .cells = {.count = "11", .area = "12", .value = "1", .hectares = "12a"}},
                {.row = Category::LandImprovements, .decreaseValue = nullptr, .cells = {"111", "112", "111"}},
                {.row = Category::OtherBuildings,
                 .members = depreciation::allBuildings,
                 .areas = true,
                 .decreaseValue = nullptr,
                 .cells = {"231", "232", "23", "2"}},
                {.row = Category::Machinery,
                 .members = depreciation::allMachinery,
                 .decreaseValue = nullptr,
                 .cells = {"3", "", "3"}},
                {.row = Category::Books, .decreaseValue = nullptr, .cells = {"51", "", "51", "5"}},
                {.row = Category::OtherMiscellaneous,
                 .members = {depreciation::allTransport, Category::OtherMiscellaneous, Category::Class504},
                 .decreaseValue = nullptr,
                 .cells = {"52", "", "52", "5"}},
            },
        .decreaseIsTheRest = true,
    };
    return table;
}

}  // namespace vurevidi::private_school
