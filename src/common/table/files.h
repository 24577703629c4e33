#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/value/clock.h"

namespace vurevidi {

using Path = std::filesystem::path;

/// Every file operation of the program. Each throws an `Error` that names the file when it fails.
/// Tests derive from it to make one operation fail.
class Files {
public:
    virtual ~Files() = default;

    /// Whether the name is taken, also by a link that leads nowhere.
    virtual bool exists(const Path& path);
    virtual bool isFolder(const Path& path);
    /// Whether it is a file of its own: not a link, not a folder.
    virtual bool isPlainFile(const Path& path);
    /// Whether the name itself is a link, wherever it leads.
    virtual bool isLink(const Path& path);
    virtual std::uint64_t size(const Path& file);
    /// What tells this very file from another put in its place or written to since: where it lies on the
    /// disk, its size and the time of its last write. A rename keeps it.
    virtual std::string identity(const Path& file);
    /// The names in a folder, in ascending order; none when the folder is missing.
    virtual std::vector<std::string> list(const Path& folder);
    virtual std::string read(const Path& file);
    /// The same, but a link of that name is an `Error` rather than followed.
    virtual std::string readPlainFile(const Path& file);
    /// Fewer bytes when the file ends earlier.
    virtual std::string readAt(const Path& file, std::uint64_t offset, std::size_t count);

    /// Creates or overwrites. Like `writeAt` and `resize`, it is safe from a power cut only after `sync`.
    virtual void write(const Path& file, std::string_view bytes);
    /// Makes a new file. Any file, folder or link of that name is an `Error`: nothing is written through it.
    virtual void create(const Path& file, std::string_view bytes);
    virtual void writeAt(const Path& file, std::uint64_t offset, std::string_view bytes);
    virtual void resize(const Path& file, std::uint64_t size);
    /// Waits until a file's bytes, or a folder's names, are on the disk.
    virtual void sync(const Path& path);
    /// Starts putting a file's bytes on the disk and returns without waiting, so that a later `sync` waits
    /// for less. It promises nothing, and a fault is left for that `sync` to find.
    virtual void startSync(const Path& file);
    /// Replaces `to` in one step.
    virtual void rename(const Path& from, const Path& to);
    /// A missing file is no fault.
    virtual void remove(const Path& file);
    /// Creates the folder and those above it, as far as they are missing.
    virtual void makeFolder(const Path& folder);
    /// Removes a folder with everything in it, without following links. A missing folder is no fault.
    virtual void removeFolder(const Path& folder);
    /// How many bytes may still be written into the folder.
    virtual std::uint64_t freeSpace(const Path& folder);

    /// Writes beside the file and swaps the result in, so the file is either as it was or complete, and stays
    /// so through a power cut. The folder must exist. For exports and archives; the tables have `DataRoot`.
    void replace(const Path& file, std::string_view bytes);
    /// The same without waiting for the disk, for a file that can be made again. A cut may leave it missing.
    void replaceHastily(const Path& file, std::string_view bytes);

    /// `written` below `base`, or by itself when it is absolute. It may use `\` or `/`, and each name in it
    /// matches an existing one in any letter case; names that do not exist stay as written.
    Path resolve(const Path& base, std::string_view written);
};

/// The computer's own files.
Files& disk();

/// A file written piece by piece beside `file` and swapped in by `commit`, so that under its name there is
/// either what was there before or the whole new file, through a power cut too. Left uncommitted, it leaves
/// nothing behind.
class DraftFile {
public:
    DraftFile(Files& files, const Path& file);
    ~DraftFile();
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;

    void append(std::string_view bytes);
    void commit();

private:
    Files& files_;
    Path file_, draft_;
    std::uint64_t size_ = 0;
    bool isCommitted_ = false;
};

/// Keeps other processes out of a folder for as long as it lives. It ends with its process, however that
/// ends.
class FolderLock {
public:
    /// Throws `Error` when another holds the folder.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int handle_;
};

/// Runs a program found on the PATH with these arguments as they stand, no shell between, and hands each
/// piece of what it writes to its standard output to `output`. Returns its exit status, which is not zero
/// when it ended by a signal. When `output` throws, the program is stopped and the `Error` passed on.
int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::function<void(std::string_view)>& output);

Moment systemTime();
/// Hands back to the system the memory that the program has let go of, as at the end of a long print, where
/// the allocator would otherwise keep it for later.
void returnFreedMemory();
/// From now on the allocator hands back what is let go of beyond a little at once, and no longer learns to
/// keep ever more for later: so that each thread that paints a long print does not go on holding what it
/// used.
void returnFreedMemoryAtOnce();
/// The name of the account that runs the program.
std::string accountName();

/// With its Latin letters in lower case: the form in which names of files and fields are compared.
std::string folded(std::string_view utf8);

}  // namespace vurevidi
