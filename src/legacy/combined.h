#pragma once

#include "common/table/table.h"
#include "records/catalogue.h"
#include "records/combined.h"
#include "records/work_area.h"

/// The programs of the earlier layout, in which one combined table `a3` kept each serial range of movable
/// property with its acquisition, custody, one value change and its reduction.
namespace vurevidi::legacy {

/// How texts are compared outside a selection. The main menu leaves the leading comparison on, under which a
/// text equals every text that it begins with, the empty text included.
enum class Comparison { exact, leading };

/// What every program is told about the combined table besides its own arguments.
struct Reading {
    Comparison comparison = Comparison::leading;
    /// The main menu shows the rows marked for deletion.
    Marked marked = Marked::Shown;
};

/// `text` equals `other` under the comparison: exactly once trimmed, or by beginning with it.
bool equalUnder(Comparison comparison, const Text& text, const Text& other);

/// The combined table of the work area as the program reads it.
inline const std::vector<CombinedRow>& combinedRows(DataRoot& root, WorkArea area, const Reading& reading) {
    return combinedTable(root, area, reading.marked).rows();
}

}  // namespace vurevidi::legacy
