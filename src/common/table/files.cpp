// Every call into the operating system is in this file.
#include "common/table/files.h"

#include <fcntl.h>
#include <malloc.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "common/value/error.h"

namespace vurevidi {
namespace {

// Turns an errno value into a phrase for the clerk. Several codes share one phrase, so a used-up
// quota and a full disk read alike; a code without its own phrase gets the system's text.
std::string reason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return "找不到檔案或資料夾";
        case EACCES:
        case EPERM: return "沒有存取權限";
        case EROFS: return "磁碟為唯讀";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "磁碟空間不足";
        case EISDIR: return "這是資料夾，不是檔案";
        case EEXIST: return "已有同名的檔案";
        case ELOOP: return "這是連結，不是檔案";
        case ENAMETOOLONG: return "名稱過長";
        case EIO: return "磁碟讀寫錯誤";
        default: return std::strerror(error);
    }
}

// The default for `error` is evaluated at the call, so without an explicit code this must directly
// follow the failed system call, before anything else can change errno. Calls that return their
// own code pass it in.
[[noreturn]] void fail(const char* action, const Path& path, int error = errno) {
    throw Error(std::string("無法") + action + "「" + path.string() + "」：" + reason(error) + "。");
}

class OpenFile {
public:
    // Members are set in declaration order, so `path_` and `action_` are ready when `check`
    // reports a failed open. Throwing here skips the destructor, so a handle of -1 is not closed.
    // `path_` is a reference, so the path must outlive this object.
    OpenFile(const Path& path, int flags, const char* action)
        : path_(path), action_(action), handle_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        check(handle_);
    }
    ~OpenFile() { ::close(handle_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string read(std::uint64_t offset, std::size_t count) {
        // A count from a damaged file may be far beyond its end, and is not to be made room for.
        const std::uint64_t end = size();
        // With a file of 12 bytes, offset 10 and count 100 give 2; an offset at or beyond the end
        // gives 0, which also keeps `end - offset` from wrapping around.
        count = offset < end ? std::size_t(std::min<std::uint64_t>(count, end - offset)) : 0;
        std::string bytes(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            const ssize_t got =
                check(::pread(handle_, bytes.data() + done, count - done, off_t(offset + done)));
            // The file may have been shortened since its size was taken. What was read up to there
            // is returned, without the zeros that were filled in beforehand.
            if (got == 0) break;
            done += got;
        }
        bytes.resize(done);
        return bytes;
    }

    void write(std::uint64_t offset, std::string_view bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            // One call may write less than it was asked to, so the loop goes on from where it
            // stopped. Empty `bytes` make no call at all, which lets `create` and `write` leave an
            // empty file.
            done += check(::pwrite(handle_, bytes.data() + done, bytes.size() - done, off_t(offset + done)));
        }
    }

    std::uint64_t size() {
        struct stat facts {};
        if (::fstat(handle_, &facts) < 0) fail(action_, path_);
        return std::uint64_t(facts.st_size);
    }

    void sync() {
        // Some file systems cannot sync a folder, and say so with EINVAL.
        if (::fsync(handle_) < 0 && errno != EINVAL) fail(action_, path_);
    }

private:
    ssize_t check(ssize_t result) const {
        if (result < 0) fail(action_, path_);
        return result;
    }

    const Path& path_;
    const char* action_;
    int handle_;
};

/// The name under which a file is written until it is complete. Nothing stays behind under it, and what a cut
/// left there is cleared first, so that the draft itself is always a new file.
struct Draft {
    // `file` is taken by value, so the suffix goes onto a copy: `a.dbf` is drafted as
    // `a.dbf.new~`, in the same folder, as a rename cannot cross file systems.
    Draft(Files& files, Path file) : path(file += ".new~") {
        if (files.exists(path)) files.remove(path);
    }
    // After a successful rename the name is gone and this does nothing. It calls the system
    // directly rather than through `Files`, whose `remove` may throw, which a destructor must not.
    ~Draft() { ::unlink(path.c_str()); }

    Path path;
};

Path folderOf(const Path& file) {
    return file.has_parent_path() ? file.parent_path() : Path(".");
}

/// A failure while `file` is written through its draft names the file that the clerk asked for, and says
/// what to do about it.
template <class Work>
void writingAs(const Path& file, Work work) {
    try {
        work();
    } catch (const Error& error) {
        std::string text = error.what();
        const std::string draft = Path(file).concat(".new~").string();
        // Each round swaps one mention of the draft for the shorter real name, so `a.dbf.new~`
        // becomes `a.dbf` wherever it stands in the message.
        for (std::size_t at; (at = text.find(draft)) != std::string::npos;)
            text.replace(at, draft.size(), file.string());
        throw Error(text + "請確認資料夾「" + folderOf(file).string() + "」存在且可以寫入，再試一次。");
    }
}

}  // namespace

bool Files::exists(const Path& path) {
    std::error_code ignored;
    // `symlink_status` looks at the name itself, so a dangling link counts as taken. A path that
    // cannot be examined, for want of access say, counts as not existing.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool Files::isFolder(const Path& path) {
    std::error_code ignored;
    // Unlike the two tests below, this follows links: a link that leads to a folder is a folder
    // here.
    return std::filesystem::is_directory(path, ignored);
}

bool Files::isPlainFile(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored));
}

bool Files::isLink(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored));
}

std::uint64_t Files::size(const Path& file) {
    std::error_code error;
    const std::uint64_t bytes = std::filesystem::file_size(file, error);
    if (error) fail("讀取", file, error.value());
    return bytes;
}

std::string Files::identity(const Path& file) {
    struct stat facts {};
    // `lstat` describes a link itself, not what it leads to.
    if (::lstat(file.c_str(), &facts) < 0) fail("讀取", file);
    std::string known;
    for (const std::uint64_t part :
         {std::uint64_t(facts.st_dev), std::uint64_t(facts.st_ino), std::uint64_t(facts.st_size),
          std::uint64_t(facts.st_mtim.tv_sec), std::uint64_t(facts.st_mtim.tv_nsec)}) {
        // The result is 40 raw bytes, five numbers of eight, meant for comparing and not for
        // showing. The time of the last status change is left out, since a rename may alter it.
        known.append(reinterpret_cast<const char*>(&part), sizeof part);
    }
    return known;
}

std::vector<std::string> Files::list(const Path& folder) {
    std::vector<std::string> names;
    if (!isFolder(folder)) return names;
    std::error_code error;
    // A failed `increment` ends the loop through `error`, and the check after it throws, so a list
    // cut short is not passed off as complete.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    if (error) fail("讀取", folder, error.value());
    // The system gives the names in no particular order; sorting by bytes makes the result the
    // same on every run.
    std::ranges::sort(names);
    return names;
}

std::string Files::read(const Path& file) {
    return readAt(file, 0, size(file));
}

std::string Files::readPlainFile(const Path& file) {
    OpenFile opened(file, O_RDONLY | O_NOFOLLOW, "讀取");
    // The size comes from the handle that is already open, so both steps concern the same file
    // even if the name is given to another in between.
    return opened.read(0, opened.size());
}

std::string Files::readAt(const Path& file, std::uint64_t offset, std::size_t count) {
    return OpenFile(file, O_RDONLY, "讀取").read(offset, count);
}

void Files::write(const Path& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC, "寫入").write(0, bytes);
}

void Files::create(const Path& file, std::string_view bytes) {
    // With O_EXCL the system follows no link, not even one that leads nowhere.
    OpenFile(file, O_WRONLY | O_CREAT | O_EXCL, "寫入").write(0, bytes);
}

void Files::writeAt(const Path& file, std::uint64_t offset, std::string_view bytes) {
    // Without O_CREAT a missing file is an error, and without O_TRUNC the bytes around the written
    // place stay.
    OpenFile(file, O_WRONLY, "寫入").write(offset, bytes);
}

void Files::resize(const Path& file, std::uint64_t size) {
    if (::truncate(file.c_str(), off_t(size)) < 0) fail("寫入", file);
}

void Files::sync(const Path& path) {
    // Opening for reading is enough for `fsync`, and a folder cannot be opened for writing.
    OpenFile(path, O_RDONLY, "寫入").sync();
}

void Files::startSync(const Path& file) {
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) return;
#ifdef __linux__
    ::sync_file_range(handle, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    ::close(handle);
}

void Files::rename(const Path& from, const Path& to) {
    if (::rename(from.c_str(), to.c_str()) < 0) fail("寫入", to);
}

void Files::remove(const Path& file) {
    if (exists(file) && ::unlink(file.c_str()) < 0) fail("刪除", file);
}

void Files::makeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) fail("建立資料夾", folder, error.value());
}

void Files::removeFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) fail("刪除", folder, error.value());
}

std::uint64_t Files::freeSpace(const Path& folder) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    if (error) fail("讀取", folder, error.value());
    // `available` leaves out what the file system reserves for privileged users; `free` would
    // count it.
    return space.available;
}

void Files::replace(const Path& file, std::string_view bytes) {
    writingAs(file, [&] {
        const Draft draft(*this, file);
        create(draft.path, bytes);
        // The bytes must be on the disk before the rename. Otherwise a power cut could leave the
        // new name on a file whose contents never arrived.
        sync(draft.path);
        rename(draft.path, file);
        // Until the folder is on the disk, a power cut may bring the old file back, or leave none.
        sync(folderOf(file));
    });
}

void Files::replaceHastily(const Path& file, std::string_view bytes) {
    writingAs(file, [&] {
        const Draft draft(*this, file);
        create(draft.path, bytes);
        // Renaming over an existing file would make the system wait for the disk.
        remove(file);
        rename(draft.path, file);
    });
}

// The temporary `Draft` only clears a leftover and supplies the name; it is gone before the
// constructor's body creates the file. From there on this object looks after the draft.
DraftFile::DraftFile(Files& files, const Path& file)
    : files_(files), file_(file), draft_(Draft(files, file).path) {
    try {
        writingAs(file_, [&] { files_.create(draft_, {}); });
    } catch (...) {
        // A draft that could not be made whole is not left beside the file.
        ::unlink(draft_.c_str());
        throw;
    }
}

DraftFile::~DraftFile() {
    if (!isCommitted_) ::unlink(draft_.c_str());
}

void DraftFile::append(std::string_view bytes) {
    writingAs(file_, [&] { files_.writeAt(draft_, size_, bytes); });
    // The size grows only after the write succeeded, so an append that threw leaves the next one
    // starting at the same offset.
    size_ += bytes.size();
}

void DraftFile::commit() {
    writingAs(file_, [&] {
        files_.sync(draft_);
        files_.rename(draft_, file_);
        // Set directly after the rename and before the folder's sync: if that sync throws, the new
        // file is already in place and there is no draft left to delete.
        isCommitted_ = true;
        files_.sync(folderOf(file_));
    });
}

Path Files::resolve(const Path& base, std::string_view written) {
    std::string slashed(written);
    std::ranges::replace(slashed, '\\', '/');
    const Path wanted(slashed);
    Path found = wanted.is_absolute() ? wanted.root_path() : base;
    for (const Path& step : wanted.relative_path()) {
        std::string name = step.string();
        if (name.empty()) continue;
        // An exact match wins, and the folder is listed only without one. If several names differ
        // only in letter case, the first in byte order is taken. Below a folder that does not
        // exist the list is empty, so the remaining steps stay as written.
        if (!exists(found / name)) {
            const std::vector<std::string> names = list(found);
            const auto twin = std::ranges::find(names, folded(name), folded);
            if (twin != names.end()) name = *twin;
        }
        found /= name;
    }
    return found;
}

int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::function<void(std::string_view)>& output) {
    int pipeEnds[2];
    // With O_CLOEXEC the child does not inherit the two pipe ends themselves; `dup2` below gives
    // it a copy as standard output without that flag. The parent must close its own write end
    // after the spawn, or its reads would never reach the end.
    if (::pipe2(pipeEnds, O_CLOEXEC) < 0) fail("執行", program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // `posix_spawnp` returns the error code instead of setting errno, hence the explicit code
    // passed to `fail`.
    const int spawned = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        fail("執行", program, spawned);
    }

    const auto waitForEnd = [&] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // A signal is reported as a shell does: a program ended by SIGKILL, number 9, gives 137.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    };
    try {
        constexpr std::size_t pieceSize = 1 << 16;
        std::string piece(pieceSize, '\0');
        for (;;) {
            const ssize_t got = ::read(pipeEnds[0], piece.data(), piece.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) fail("執行", program);
            if (got == 0) break;
            // The view is good only during the call, since the next read overwrites the buffer.
            // Pieces end wherever a read did, so a line or a UTF-8 character may be split between
            // two.
            output(std::string_view(piece.data(), std::size_t(got)));
        }
    } catch (...) {
        ::kill(child, SIGKILL);
        ::close(pipeEnds[0]);
        // The killed child must still be waited for, or it would stay behind as a zombie until
        // this process ends.
        waitForEnd();
        throw;
    }
    ::close(pipeEnds[0]);
    return waitForEnd();
}

Files& disk() {
    static Files files;
    return files;
}

FolderLock::FolderLock(const Path& folder)
    : handle_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ < 0) fail("開啟", folder);
    // The lock belongs to the open handle, so closing it, also by the end of the process, releases
    // it. O_CLOEXEC keeps programs started by `runProgram` from holding it on. LOCK_NB fails at
    // once instead of waiting for the other holder.
    if (::flock(handle_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, because `close` may change errno. The handle is closed by hand, as the
    // destructor does not run after a constructor throws.
    const int error = errno;
    ::close(handle_);
    if (error != EWOULDBLOCK) fail("鎖定", folder, error);
    throw Error("資料夾「" + folder.string() + "」已由另一個 vurevidi 開啟，請先將它結束。");
}

FolderLock::~FolderLock() {
    ::close(handle_);
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void returnFreedMemoryAtOnce() {
#ifdef __GLIBC__
    // Setting the threshold also stops the allocator from raising it after each large block that it frees.
    constexpr int keptAtTheTop = 256 << 10;
    mallopt(M_TRIM_THRESHOLD, keptAtTheTop);
#endif
}

Moment systemTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // `tm` counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    const auto day = Date::fromGregorian(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return {day.value_or(Date()), local.tm_hour, local.tm_min, local.tm_sec};
}

std::string accountName() {
    const passwd* account = ::getpwuid(::geteuid());
    // An account without an entry in the user database gives an empty name, not an error.
    return account ? account->pw_name : "";
}

std::string folded(std::string_view utf8) {
    std::string lower(utf8);
    for (char& c : lower) {
        // Only A to Z change. Each byte of a longer UTF-8 character lies outside that range, so
        // Chinese names pass through intact, and accented capitals keep their case.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

}  // namespace vurevidi
