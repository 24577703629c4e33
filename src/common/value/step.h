#pragma once

namespace vurevidi {

/// A move from one stored record to another.
enum class Step { First, Previous, Next, Last };

}  // namespace vurevidi
