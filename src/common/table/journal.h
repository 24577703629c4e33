#pragma once

#include <string_view>
#include <vector>

#include "common/table/files.h"
#include "common/table/patch.h"

namespace vurevidi {

/// Changes several files all or nothing.
///
/// Before any file is touched, an undo journal is put on the disk. It holds the bytes that patches will
/// overwrite and the names of the files that will be replaced, whose old versions are kept beside them.
/// Removing the journal is the commit: a journal that is found later is played back.
class Journal {
public:
    struct Patched {
        Path file;
        std::vector<Patch> patches;
    };
    struct Replaced {
        Path file;
        std::string_view bytes;
        /// When not empty, a file on the same disk that is moved into place instead of `bytes`.
        Path staged;
    };

    Journal(Path folder, Files& files) : folder_(std::move(folder)), files_(files) {}

    /// On an `Error` the files are as before, or will be after the next `recover`.
    void apply(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced);

    /// Undoes what an unfinished `apply` left behind. Costs nothing once the files are known to be sound.
    void recover();

private:
    struct Undo;
    std::vector<Undo> prepare(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced);
    void change(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced);
    void playBack(const Undo& undo);
    Path path() const { return folder_ / "vurevidi.journal"; }

    Path folder_;
    Files& files_;
    bool sound_ = false;
};

}  // namespace vurevidi
