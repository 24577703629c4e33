#pragma once

#include <cstddef>
#include <functional>

namespace vurevidi {

/// Hears, between the countable steps of a long work, how many of how many are done, so that a screen can
/// move its bar. An empty one hears nothing.
using StepsDone = std::function<void(std::size_t done, std::size_t total)>;

}  // namespace vurevidi
