#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "common/value/date.h"

namespace vurevidi::sample {

/// Random choices that are the same on every platform. The standard fixes the generator's output but not
/// that of its distributions, so none is used. Draw once per statement: operands have no fixed order.
class Chance {
public:
    explicit Chance(std::uint32_t seed) : generator_(seed) {}

    /// Both ends count.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(generator_() % static_cast<std::uint32_t>(highest - lowest + 1));
    }
    Date between(Date first, Date last) { return first.plusDays(between(0, last.daysSince(first))); }
    bool percent(int share) { return between(1, 100) <= share; }

    template <class Choices>
    const auto& oneOf(const Choices& choices) {
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

private:
    std::mt19937 generator_;
};

}  // namespace vurevidi::sample
