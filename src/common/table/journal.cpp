#include "common/table/journal.h"

#include <set>
#include <utility>

#include "common/table/bytes.h"
#include "common/value/error.h"

namespace vurevidi {

/// How to take back the change of one file.
struct Journal::Undo {
    enum Kind { Unpatch, BringBack, Delete };

    Kind kind;
    Path file;
    std::uint64_t size = 0;
    std::vector<Patch> oldBytes;
};

namespace {

constexpr std::string_view signature = "vurevidi journal 1\n";
constexpr int numberSize = 8;

Path oldVersion(Path file) {
    return file += ".old~";
}

Path newVersion(Path file) {
    return file += ".new~";
}

/// FNV-1a. It tells a whole journal from one that was cut off while being written.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ std::uint8_t(byte)) * 0x100000001b3;
    return hash;
}

std::string number(std::uint64_t value) {
    return bytes::little(value, numberSize);
}

std::string counted(const std::string& text) {
    return number(text.size()) + text;
}

class Reader {
public:
    /// An incomplete journal reads as empty: no file was touched before it was whole.
    explicit Reader(std::string_view journal) {
        if (journal.size() < signature.size() + numberSize || !journal.starts_with(signature)) return;
        const std::string_view body = journal.substr(0, journal.size() - numberSize);
        if (checksum(body) == bytes::readLittle(journal, body.size(), numberSize)) {
            rest_ = body.substr(signature.size());
        }
    }

    bool atEnd() const { return rest_.empty(); }
    std::uint64_t number() { return bytes::readLittle(take(numberSize), 0, numberSize); }
    std::string counted() { return std::string(take(number())); }

private:
    std::string_view take(std::size_t count) {
        if (count > rest_.size()) throw Error("復原記錄檔「vurevidi.journal」已損毀。");
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    std::string_view rest_;
};

/// For steps whose failure harms nothing, or is reported by what follows.
template <class Step>
void attempt(Step step) {
    try {
        step();
    } catch (const Error&) {
    }
}

}  // namespace

void Journal::apply(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced) {
    recover();
    // The journal names files below the root, so that it still works when the folder was moved.
    std::string journal(signature);
    for (const Undo& undo : prepare(patched, replaced)) {
        journal += number(undo.kind) + counted(undo.file.lexically_relative(folder_).string()) +
                   number(undo.size) + number(undo.oldBytes.size());
        for (const Patch& patch : undo.oldBytes) journal += number(patch.offset) + counted(patch.bytes);
    }
    journal += number(checksum(journal));

    sound_ = false;
    try {
        files_.write(path(), journal);
        files_.sync(path());
        files_.sync(folder_);
        change(patched, replaced);
        files_.remove(path());
    } catch (const Error&) {
        attempt([this] { recover(); });
        throw;
    }
    sound_ = true;
    attempt([&] {
        files_.sync(folder_);
        for (const Replaced& file : replaced) files_.remove(oldVersion(file.file));
    });
}

std::vector<Journal::Undo> Journal::prepare(const std::vector<Patched>& patched,
                                            const std::vector<Replaced>& replaced) {
    std::vector<Undo> undos;
    for (const auto& [file, patches] : patched) {
        Undo& undo = undos.emplace_back(Undo{Undo::Unpatch, file, files_.size(file)});
        for (const Patch& patch : patches) {
            undo.oldBytes.push_back({patch.offset, files_.readAt(file, patch.offset, patch.bytes.size())});
        }
    }
    for (const Replaced& change : replaced) {
        // One left over from an earlier commit must not be taken for this one's.
        if (files_.exists(oldVersion(change.file))) {
            files_.remove(oldVersion(change.file));
            files_.sync(change.file.parent_path());
        }
        undos.push_back({files_.exists(change.file) ? Undo::BringBack : Undo::Delete, change.file});
    }
    return undos;
}

void Journal::change(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced) {
    for (const auto& [file, patches] : patched) {
        for (const Patch& patch : patches) files_.writeAt(file, patch.offset, patch.bytes);
        files_.sync(file);
    }
    std::set<Path> folders;
    for (const auto& [file, contents, staged] : replaced) {
        if (!files_.isFolder(file.parent_path())) {
            files_.makeFolder(file.parent_path());
            folders.insert(folder_);
        }
        if (staged.empty()) {
            files_.write(newVersion(file), contents);
        } else {
            files_.rename(staged, newVersion(file));
        }
        files_.sync(newVersion(file));
        if (files_.exists(file)) files_.rename(file, oldVersion(file));
        files_.rename(newVersion(file), file);
        folders.insert(file.parent_path());
    }
    for (const Path& folder : folders) files_.sync(folder);
}

void Journal::recover() {
    if (!sound_ && files_.exists(path())) {
        const std::string journal = files_.read(path());
        for (Reader reader(journal); !reader.atEnd();) {
            Undo undo{Undo::Kind(reader.number() % 3), folder_ / reader.counted(), reader.number()};
            for (std::uint64_t count = reader.number(); count > 0; --count) {
                undo.oldBytes.push_back({reader.number(), reader.counted()});
            }
            playBack(undo);
        }
        files_.remove(path());
        files_.sync(folder_);
    }
    sound_ = true;
}

void Journal::playBack(const Undo& undo) {
    const Path& file = undo.file;
    if (undo.kind == Undo::Unpatch) {
        // Only what differs is written, so a file that refused the change does not block its undoing.
        for (const auto& [offset, old] : undo.oldBytes) {
            if (files_.readAt(file, offset, old.size()) != old) files_.writeAt(file, offset, old);
        }
        if (files_.size(file) != undo.size) files_.resize(file, undo.size);
        return files_.sync(file);
    }
    files_.remove(newVersion(file));
    if (undo.kind == Undo::Delete) {
        files_.remove(file);
    } else if (files_.exists(oldVersion(file))) {
        files_.rename(oldVersion(file), file);
    }
    if (files_.isFolder(file.parent_path())) files_.sync(file.parent_path());
}

}  // namespace vurevidi
