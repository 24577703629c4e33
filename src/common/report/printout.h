#pragma once

#include <optional>

#include "common/report/report.h"

namespace vurevidi {

/// The `y` of the reports that are built from arguments: 1 previews it, 0 prints it after the printer prompt,
/// and any other value prints nothing, although the program does the rest of its work all the same.
constexpr int toPrinter = 0, toPreview = 1;
constexpr bool isPrinted(int y) {
    return y == toPrinter || y == toPreview;
}

/// A report as the caller is to show it.
struct Printout {
    Report report;
    bool preview = false;
};

/// The report that `make` builds, unless `y` prints nothing.
template <class Make>
std::optional<Printout> printoutFor(int y, Make make) {
    if (!isPrinted(y)) return std::nullopt;
    return Printout{make(), y == toPreview};
}

}  // namespace vurevidi
