#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/table/data_root.h"
#include "common/value/steps_done.h"

/// An archive set holds one RAR archive per data folder: reg_dbf.rar, reg_d1.rar and so on. Archives are only
/// added to, so a table that has left its folder stays in the archive.
///
/// When an archive cannot be written it stays as it was, the others are still written, and the `Error` at the
/// end names each that failed.
namespace vurevidi::shell {

/// The safety copy at exit: the set of this month of the year, in auto/ of the data root.
void writeMonthlyArchives(DataRoot& root, Moment now);

/// The set that the clerk makes, in a folder that must exist.
void backUp(DataRoot& root, const Path& folder, Moment now);

/// Whether the folder has the archive of the settings, without which nothing is restored.
bool holdsBackup(DataRoot& root, const Path& folder);

struct RestoreOutcome {
    /// The work areas' archives that were not there, whose folders stay as they are.
    std::vector<std::string> missing;
    /// Why the restored files could not be brought up to date, if they could not.
    std::optional<std::string> failedUpgrade;
};

/// Puts the archived files back, all or nothing, and then brings them up to date. A damaged archive, one
/// whose files would not fit on the disk, one with a file that would be passed over or would come back in
/// the place of another, and one with a table that the register cannot read, is an `Error` naming it and
/// changes nothing. The files are unpacked to the disk one piece at a time, so that memory does not grow with
/// the archives. `stepsDone` hears of each archive and of the upgrades.
RestoreOutcome restore(DataRoot& root, const Path& folder, const StepsDone& stepsDone = {});

}  // namespace vurevidi::shell
