#pragma once

#include <memory>
#include <optional>

#include "common/report/band.h"
#include "common/table/files.h"

namespace vurevidi::paper {

/// In millimetres.
struct Sheet {
    double width = 0, height = 0;
    /// Fed upright and printed sideways.
    bool turned = false;
    double top = 0, right = 0, bottom = 0, left = 0;

    double textWidth() const { return width - left - right; }
};

/// Neighbouring rows that agree in the keys.
struct Group {
    Expressions keys;
    bool breaksPage = false;
    Bands head, total;
};

struct Labels {
    std::size_t across = 1, down = 1;
    double width = 0, height = 0, gapAcross = 0, gapDown = 0, padding = 0;
    Band face;
};

/// A layout bound to the report that it prints. The rows between two page breaks of groups are a chapter: one
/// voucher, one card, one custodian's list.
struct Layout {
    std::unique_ptr<const Source> source;
    Sheet sheet;
    Phrase title;

    Bands pageHead, pageFoot;
    Bands chapterHead, chapterFoot;
    Bands summary;

    Bands columnHeads, detail, blankRow, total;
    /// The outermost first.
    std::vector<Group> groups;
    /// The detail is a statement's written rows, which an empty table prints too.
    bool isStatement = false;
    bool fillsPage = false;

    std::optional<Labels> labels;
};

/// Reads the report's layout and checks every name in it. See docs/layouts.md.
Layout loadLayout(Report report, const Path& paperFolder);

}  // namespace vurevidi::paper
