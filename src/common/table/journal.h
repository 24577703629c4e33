#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/digest.h"
#include "common/table/files.h"
#include "common/table/patch.h"

namespace vurevidi {

/// Changes several files all or nothing.
///
/// Before any file is touched, an undo journal is put on the disk. It holds the bytes that patches will
/// overwrite and the names of the files that will be replaced, whose old versions are kept beside them.
/// Removing the journal is the commit: a journal that is found later is played back.
///
/// The journal also describes each file before and after the change: its sizes, and digests of its contents;
/// for a file that is replaced whole, its identity on the disk in place of the digest of its old contents, so
/// that a large file is not read only to be replaced. A file that is in neither state, or on the way between
/// them, was put there since; the journal leaves it as it is. So does it a file that is not below the folder,
/// or whose way there passes through a link.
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
        /// The digests of `staged`, taken while it was written.
        BlockDigests stagedDigests;
    };

    static constexpr std::string_view fileName = "vurevidi.journal";
    /// Where a journal that could not be played back in full is kept, for whoever looks into it; when the
    /// name is taken, a number is added to it.
    static constexpr std::string_view keptName = "vurevidi.journal.refused";

    Journal(Path folder, Files& files) : folder_(std::move(folder)), files_(files) {}

    /// The files are all below the folder. On an `Error` they are as before, or will be after the next
    /// `recover`.
    void apply(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced);

    /// Undoes what an unfinished `apply` left behind. Costs nothing once the files are known to be sound.
    /// Returns, for the clerk, what it found that it would not undo; nothing when all was as expected.
    std::string recover();

    /// Drops what it knows of a file that was written without it.
    void forget(const Path& file) { known_.erase(file); }
    /// Takes the digests of a file's contents as they were just read, so that its first save need not read it
    /// again. They count as long as the file keeps its identity.
    void know(const Path& file, BlockDigests digests);

private:
    struct Undo;
    std::vector<Undo> prepare(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced);
    void change(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced);
    std::string record(const std::vector<Undo>& undos) const;
    std::string playBack(const std::string& journal);
    /// Why the file is left as it is; "" once it is undone.
    std::string playBack(const Undo& undo);
    std::string unpatch(const Undo& undo);
    std::string bringBack(const Undo& undo);
    std::string removeCreated(const Undo& undo);
    /// Whether a name from a journal passes through a link on its way from the folder: the file itself, a
    /// folder that holds it, or the old or new version beside it.
    bool leadsThroughLink(const std::string& name);
    /// Keeps the journal under the first free name of `keptName`, `keptName.2` and so on.
    std::string setAside(const std::string& why);
    BlockDigests digestsOf(const Path& file, std::uint64_t size);
    std::string wholeDigestOf(const Path& file) { return BlockDigests::of(files_, file).whole(); }
    std::string identityOf(const Path& file) { return files_.identity(file); }
    Path path() const { return folder_ / fileName; }

    Path folder_;
    Files& files_;
    bool sound_ = false;
    /// The digests of the files as the last commit or read left them, with the identity that each file had
    /// then, so that a small change to a large file is hashed only where it touches it.
    struct Known {
        BlockDigests digests;
        std::string identity;
    };
    std::map<Path, Known> known_;
};

}  // namespace vurevidi
