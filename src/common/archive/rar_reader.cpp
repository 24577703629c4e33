#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <clocale>
#include <memory>

#include "common/archive/rar.h"
#include "common/value/code_page.h"
#include "common/value/error.h"

namespace vurevidi::rar {
namespace {

constexpr std::size_t pieceSize = std::size_t{1} << 16;

/// The library hands names over in the thread's character set, which may lack Chinese.
class Utf8Names {
public:
    Utf8Names() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), former_(uselocale(utf8_)) {}
    ~Utf8Names() {
        uselocale(former_);
        if (utf8_) freelocale(utf8_);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t utf8_, former_;
};

[[noreturn]] void damaged() {
    throw Error("檔案已損毀。");
}

[[noreturn]] void damaged(const std::string& entry) {
    throw Error("其中的「" + entry + "」已損毀。");
}

/// Feeds the library from the archive piece by piece, through `Files`.
struct Source {
    Files& files;
    const Path& archive;
    std::uint64_t size;
    std::uint64_t offset = 0;
    std::string piece;
    std::optional<std::string> failure;

    static la_ssize_t read(struct archive*, void* source, const void** bytes) {
        auto& self = *static_cast<Source*>(source);
        try {
            self.piece = self.files.readAt(self.archive, self.offset, pieceSize);
        } catch (const Error& error) {
            self.failure = error.what();
            return ARCHIVE_FATAL;
        }
        self.offset += self.piece.size();
        *bytes = self.piece.data();
        return la_ssize_t(self.piece.size());
    }

    static la_int64_t seek(struct archive*, void* source, la_int64_t offset, int whence) {
        auto& self = *static_cast<Source*>(source);
        const la_int64_t base = whence == SEEK_SET   ? 0
                                : whence == SEEK_CUR ? la_int64_t(self.offset)
                                                     : la_int64_t(self.size);
        if (base + offset < 0) return ARCHIVE_FATAL;
        self.offset = std::min<std::uint64_t>(base + offset, self.size);
        return la_int64_t(self.offset);
    }

    static la_int64_t skip(struct archive* reader, void* source, la_int64_t count) {
        const auto before = la_int64_t(static_cast<Source*>(source)->offset);
        return seek(reader, source, count, SEEK_CUR) - before;
    }
};

/// Reads an archive with the library, entry by entry.
class Reader {
public:
    Reader(Files& files, const Path& archive) : source_{files, archive, files.size(archive)} {
        archive_read_support_format_rar(reader_.get());
        archive_read_support_format_rar5(reader_.get());
        archive_read_set_callback_data(reader_.get(), &source_);
        archive_read_set_read_callback(reader_.get(), Source::read);
        archive_read_set_seek_callback(reader_.get(), Source::seek);
        archive_read_set_skip_callback(reader_.get(), Source::skip);
        check(archive_read_open1(reader_.get()));
    }

    /// The next entry, or none at the end.
    archive_entry* next() {
        archive_entry* entry = nullptr;
        const int outcome = archive_read_next_header(reader_.get(), &entry);
        if (outcome == ARCHIVE_EOF) return nullptr;
        check(outcome);
        return entry;
    }

    /// The next piece of the entry's bytes; empty at its end.
    std::string_view data(const std::string& entry) {
        const void* block = nullptr;
        std::size_t length = 0;
        la_int64_t offset = 0;
        for (;;) {
            const int outcome = archive_read_data_block(reader_.get(), &block, &length, &offset);
            if (outcome == ARCHIVE_EOF) return {};
            check(outcome, &entry);
            if (length > 0) return {static_cast<const char*>(block), length};
        }
    }

private:
    void check(int outcome, const std::string* entry = nullptr) const {
        if (source_.failure) throw Error(*source_.failure);
        if (outcome == ARCHIVE_OK || outcome == ARCHIVE_WARN) return;
        if (entry) damaged(*entry);
        damaged();
    }

    const Utf8Names names_;
    Source source_;
    const std::unique_ptr<archive, int (*)(archive*)> reader_{archive_read_new(), archive_read_free};
};

/// Old archivers store names in the code page.
std::string nameOf(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry)) return utf8;
    if (const char* stored = archive_entry_pathname(entry)) return cp950::toUtf8(stored);
    damaged();
}

/// Checks each file's bytes as they pass on to the receiver.
class Checker {
public:
    Checker(const Contents& contents, ArchiveReceiver& receiver) : contents_(contents), receiver_(receiver) {}

    void begin(std::size_t index) {
        const Stated& stated = contents_.entries.at(index);
        index_ = index;
        left_ = stated.size;
        checksum_ = 0;
        receiver_.begin(stated.name, stated.size, stated.modified);
    }

    /// Takes as much of `bytes` as the file has still to come.
    std::size_t write(std::string_view bytes) {
        const std::size_t taken = std::min<std::uint64_t>(bytes.size(), left_);
        checksum_ = checksum(bytes.substr(0, taken), checksum_);
        left_ -= taken;
        receiver_.write(bytes.substr(0, taken));
        return taken;
    }

    bool isComplete() const { return left_ == 0; }

    void end() {
        const Stated& stated = contents_.entries.at(index_);
        if (left_ != 0 || (stated.checksum && *stated.checksum != checksum_)) damaged(stated.name);
        receiver_.end();
    }

private:
    const Contents& contents_;
    ArchiveReceiver& receiver_;
    std::size_t index_ = 0;
    std::uint64_t left_ = 0;
    std::uint32_t checksum_ = 0;
};

void unpackWithLibrary(Files& files, const Path& archive, const Contents& contents,
                       ArchiveReceiver& receiver) {
    Reader reader(files, archive);
    Checker checker(contents, receiver);
    for (std::size_t index = 0; index < contents.entries.size(); ++index) {
        const Stated& stated = contents.entries[index];
        if (!reader.next()) damaged();
        if (stated.kind != Stated::File) continue;
        checker.begin(index);
        for (std::string_view piece; !(piece = reader.data(stated.name)).empty();) {
            if (checker.write(piece) != piece.size()) damaged(stated.name);
        }
        checker.end();
    }
}

/// The outside program writes every file of the archive to its output, one after another, and the stated
/// sizes tell where each ends. It reads a copy alone in a folder, lest it take the archive's neighbours for
/// further volumes of it.
void unpackWithProgram(Files& files, const Path& archive, const Contents& contents, const Path& scratch,
                       ArchiveReceiver& receiver) {
    const Path copy = scratch / "archive.rar";
    files.write(copy, "");
    for (std::uint64_t offset = 0;;) {
        const std::string piece = files.readAt(archive, offset, pieceSize);
        if (piece.empty()) break;
        files.writeAt(copy, offset, piece);
        offset += piece.size();
    }

    std::vector<std::size_t> regular;
    for (std::size_t index = 0; index < contents.entries.size(); ++index) {
        if (contents.entries[index].kind == Stated::File) regular.push_back(index);
    }
    Checker checker(contents, receiver);
    auto next = regular.begin();
    // Empty files give no output, so they are taken in passing.
    const auto passCompleteFiles = [&] {
        while (next != regular.end() && contents.entries[*next].size == 0) {
            checker.begin(*next++);
            checker.end();
        }
    };
    bool inFile = false;
    passCompleteFiles();
    const int status = runProgram("unar", {"-o", "-", "-nr", "-f", copy.string()}, [&](std::string_view out) {
        while (!out.empty()) {
            if (!inFile) {
                if (next == regular.end()) damaged();
                checker.begin(*next++);
                inFile = true;
            }
            out.remove_prefix(checker.write(out));
            if (checker.isComplete()) {
                checker.end();
                inFile = false;
                passCompleteFiles();
            }
        }
    });
    if (inFile) damaged(contents.entries[*(next - 1)].name);
    if (next != regular.end()) damaged(contents.entries[*next].name);
    if (status != 0) damaged();
}

}  // namespace

void nameEntries(Files& files, const Path& archive, Contents& contents) {
    Reader reader(files, archive);
    std::size_t count = 0;
    for (; archive_entry* entry = reader.next(); ++count) {
        if (count == contents.entries.size()) damaged();
        contents.entries[count].name = nameOf(entry);
        contents.entries[count].modified = archive_entry_mtime(entry);
    }
    if (count != contents.entries.size()) damaged();
}

void unpackFiles(Files& files, const Path& archive, const Contents& contents, const Path& scratch,
                 ArchiveReceiver& receiver) {
    // The library's older decompressor fails on files larger than its window, however sound they are.
    const bool needsProgram =
        contents.older && std::ranges::any_of(contents.entries, [](const Stated& stated) {
            return stated.kind == Stated::File && stated.compressed;
        });
    if (needsProgram) return unpackWithProgram(files, archive, contents, scratch, receiver);
    unpackWithLibrary(files, archive, contents, receiver);
}

}  // namespace vurevidi::rar
