#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <ranges>
#include <set>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/value/threads.h"
#include "common/value/value.h"

/// The few shapes that nearly every query over rows takes. Keys and tests are member pointers or functions.
namespace vurevidi {

namespace sort_key {
template <class Result>
using Of = std::conditional_t<std::is_same_v<Result, const Text&>, TextOrder, std::remove_cvref_t<Result>>;
}  // namespace sort_key

/// The order of a stable sort by one key after the other: the place that each place takes its row from, or
/// nothing when the rows are in order already. It only reads the rows, so they may be read elsewhere
/// meanwhile.
template <class Row, class... Keys>
std::vector<std::size_t> sortedOrder(const std::vector<Row>& rows, Keys... keys) {
    // Rows are wide and many: their keys are read out once, side by side, so that the comparisons stay
    // within a small stretch of memory.
    // A text that stays in its row is compared by its `TextOrder`.
    using Key = std::tuple<sort_key::Of<std::invoke_result_t<Keys&, const Row&>>...>;
    std::vector<Key> keyed;
    keyed.reserve(rows.size());
    for (const Row& row : rows)
        keyed.emplace_back(sort_key::Of<std::invoke_result_t<Keys&, const Row&>>(std::invoke(keys, row))...);
    // Rows read in the order of their keys, as a register's often are, stay as they are.
    if (std::ranges::is_sorted(keyed)) return {};
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    stableSortOnThreads(order, [&](std::size_t a, std::size_t b) { return (keyed[a] <=> keyed[b]) < 0; });
    return order;
}

/// Puts the rows in the order that `sortedOrder` gave, moving each row once.
template <class Row>
void arrange(std::vector<Row>& rows, std::vector<std::size_t> order) {
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        Row lifted = std::move(rows[start]);
        std::size_t gap = start;
        for (; order[gap] != start; gap = std::exchange(order[gap], gap))
            rows[gap] = std::move(rows[order[gap]]);
        rows[gap] = std::move(lifted);
        order[gap] = gap;
    }
}

/// A stable sort by one key after the other: `sortBy(rows, &Holding::編號, &Holding::序1)`.
template <class Row, class... Keys>
void sortBy(std::vector<Row>& rows, Keys... keys) {
    arrange(rows, sortedOrder(rows, keys...));
}

/// Copies of the rows that pass the test, in their order.
template <std::ranges::range Rows, class Test>
auto where(const Rows& rows, Test test) {
    std::vector<std::ranges::range_value_t<Rows>> kept;
    for (const auto& row : rows) {
        if (std::invoke(test, row)) kept.push_back(row);
    }
    return kept;
}

template <std::ranges::range Rows, class Figure>
Decimal sumOf(const Rows& rows, Figure figure) {
    Decimal sum;
    for (const auto& row : rows) sum += std::invoke(figure, row);
    return sum;
}

/// Each text that is not blank, once, in ascending order: what a pick list offers.
template <std::ranges::range Rows, class Key>
std::vector<Text> distinctTexts(const Rows& rows, Key key) {
    std::set<Text> seen;
    for (const auto& row : rows) {
        if (const Text& text = std::invoke(key, row); !text.isBlank()) seen.insert(text);
    }
    return {seen.begin(), seen.end()};
}

}  // namespace vurevidi
