#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "common/table/files.h"

/// Joins PDF files that Qt's writer made into one document.
namespace vurevidi::pdf {

/// So many pages of a part, the ones after those that earlier runs of that part took.
struct Run {
    std::size_t part;
    std::size_t pages;
};

/// Writes, through `write`, one document whose pages are those of `runs` in turn, every part's objects
/// numbered anew and one page tree over them all. The first part's catalog and information (its title)
/// stand for the whole; those of the others are left out. `goOn` is asked every few hundred objects, and
/// when it says no the join stops and returns false.
///
/// The parts are read a few mebibytes at a time. Anything that is not laid out as Qt writes it, such as a
/// damaged or cut part, is refused with an `Error` naming that part, and what was written by then is to be
/// dropped.
bool joinParts(const std::vector<Path>& parts, const std::vector<Run>& runs,
               const std::function<void(std::string_view)>& write, const std::function<bool()>& goOn = {});

}  // namespace vurevidi::pdf
