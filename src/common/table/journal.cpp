#include "common/table/journal.h"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "common/table/bytes.h"
#include "common/value/error.h"

namespace vurevidi {

/// How to take back the change of one file, and how to know the file that the change was made to.
struct Journal::Undo {
    enum Kind { Unpatch, BringBack, Delete, kinds };

    Kind kind;
    Path file;
    /// Before and after the change.
    std::uint64_t size = 0, newSize = 0;
    /// Unpatch: the digest of the bytes outside the patches. BringBack: the identity of the old file.
    std::string before;
    /// BringBack and Delete: the digest of the new file.
    std::string after;
    std::vector<Patch> oldBytes, newBytes;
    /// The file's blocks once the change is made; not in the journal.
    BlockDigests next;
};

namespace {

constexpr std::string_view signature = "vurevidi journal 3\n", anyVersion = "vurevidi journal ";
constexpr int numberSize = 8;
constexpr std::uint64_t blockSize = BlockDigests::blockSize;

Path oldVersion(Path file) {
    return file += ".old~";
}

Path newVersion(Path file) {
    return file += ".new~";
}

std::string number(std::uint64_t value) {
    return bytes::little(value, numberSize);
}

std::string counted(std::string_view text) {
    return number(text.size()) + std::string(text);
}

/// Whether a name from a journal stays below the folder: written on any system, with `\` or `/`.
bool staysInside(std::string name) {
    std::ranges::replace(name, '\\', '/');
    const Path path(name);
    return !name.empty() && !path.has_root_path() &&
           std::ranges::none_of(path, [](const Path& step) { return step == ".."; });
}

class Reader {
public:
    enum Status { Whole, Cut, Foreign };

    explicit Reader(std::string_view journal) {
        const std::size_t digestSize = digestOf("").size();
        if (journal.size() < signature.size() + digestSize || !journal.starts_with(signature)) {
            // A journal is written at once, so a short start of one is one that was cut off.
            status_ = signature.starts_with(journal.substr(0, signature.size())) ? Cut : Foreign;
            return;
        }
        const std::string_view body = journal.substr(0, journal.size() - digestSize);
        // An incomplete journal touched no file: none is touched before the journal is whole.
        status_ = digestOf(body) == journal.substr(body.size()) ? Whole : Cut;
        rest_ = body.substr(signature.size());
    }

    Status status() const { return status_; }
    bool atEnd() const { return rest_.empty(); }
    std::uint64_t number() { return bytes::readLittle(take(numberSize), 0, numberSize); }
    std::string counted() { return std::string(take(number())); }

private:
    std::string_view take(std::uint64_t count) {
        if (count > rest_.size()) throw Error("");
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    Status status_ = Whole;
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

/// The blocks that the patches write into, and those whose length the change alters.
std::set<std::uint64_t> touchedBlocks(const std::vector<Patch>& patches, std::uint64_t size,
                                      std::uint64_t newSize) {
    std::set<std::uint64_t> touched;
    for (const Patch& patch : patches) {
        if (patch.bytes.empty()) continue;
        for (std::uint64_t block = patch.offset / blockSize;
             block * blockSize < patch.offset + patch.bytes.size(); ++block) {
            touched.insert(block);
        }
    }
    for (std::uint64_t block = size / blockSize; size != newSize && block * blockSize < newSize; ++block) {
        touched.insert(block);
    }
    return touched;
}

/// Lays over one block, which starts at `start`, the parts of the patches that fall into it; as zeros when
/// `blank`.
void overlay(std::string& block, std::uint64_t start, const std::vector<Patch>& patches, bool blank) {
    for (const auto& [offset, bytes] : patches) {
        const std::uint64_t from = std::max(offset, start);
        const std::uint64_t to = std::min(offset + bytes.size(), start + block.size());
        for (std::uint64_t at = from; at < to; ++at) block[at - start] = blank ? '\0' : bytes[at - offset];
    }
}

/// The digest of a patched file's first `size` bytes with the patched places blanked out: the same before the
/// change, while it is made and undone, and after it. `untouched` gives the digest of a block that no patch
/// touches.
std::string unchangedDigest(Files& files, const Path& file, std::uint64_t size,
                            const std::vector<Patch>& patches,
                            const std::function<std::string(std::uint64_t)>& untouched) {
    const std::set<std::uint64_t> touched = touchedBlocks(patches, size, size);
    std::string all = number(size);
    for (std::uint64_t block = 0; block * blockSize < size; ++block) {
        if (!touched.contains(block)) {
            all += untouched(block);
            continue;
        }
        std::string bytes =
            files.readAt(file, block * blockSize, std::min(blockSize, size - block * blockSize));
        overlay(bytes, block * blockSize, patches, true);
        all += digestOf(bytes);
    }
    return digestOf(all);
}

/// Whether each byte of a patched place that lies within the old size holds its old value or its new one,
/// as it does while the patch is written or undone.
bool holdsOldOrNew(const std::string& now, const Patch& old, const Patch& patch, std::uint64_t size) {
    for (std::size_t at = 0; at < now.size() && patch.offset + at < size; ++at) {
        if (now[at] != patch.bytes[at] && (at >= old.bytes.size() || now[at] != old.bytes[at])) return false;
    }
    return true;
}

const std::string missing = "已不存在", replaced = "已不是那次存檔前後的內容，可能是後來複製進來的",
                  outside = "不在這個資料夾裡",
                  linked = "本身、所在的資料夾或旁邊的暫存檔是連結，可能通往這個資料夾之外";

}  // namespace

void Journal::apply(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced) {
    if (const std::string notice = recover(); !notice.empty()) throw Error(notice);
    std::vector<Undo> undos = prepare(patched, replaced);
    const std::string journal = record(undos);

    sound_ = false;
    try {
        files_.create(path(), journal);
        files_.sync(path());
        files_.sync(folder_);
        change(patched, replaced);
        files_.remove(path());
    } catch (const Error&) {
        known_.clear();
        attempt([this] { recover(); });
        throw;
    }
    sound_ = true;
    for (Undo& undo : undos) {
        attempt([&] { known_[undo.file] = {std::move(undo.next), identityOf(undo.file)}; });
    }
    attempt([&] {
        files_.sync(folder_);
        for (const Replaced& file : replaced) files_.remove(oldVersion(file.file));
    });
}

void Journal::know(const Path& file, BlockDigests digests) {
    attempt([&] { known_[file] = {std::move(digests), identityOf(file)}; });
}

BlockDigests Journal::digestsOf(const Path& file, std::uint64_t size) {
    const auto found = known_.find(file);
    const bool isKnown = found != known_.end() && found->second.digests.size == size &&
                         found->second.identity == identityOf(file);
    return isKnown ? found->second.digests : BlockDigests::of(files_, file, size);
}

std::vector<Journal::Undo> Journal::prepare(const std::vector<Patched>& patched,
                                            const std::vector<Replaced>& replaced) {
    std::vector<Undo> undos;
    for (const auto& [file, patches] : patched) {
        const std::uint64_t size = files_.size(file);
        Undo& undo = undos.emplace_back(Undo{Undo::Unpatch, file, size, size});
        for (const Patch& patch : patches) {
            undo.oldBytes.push_back({patch.offset, files_.readAt(file, patch.offset, patch.bytes.size())});
            undo.newSize = std::max(undo.newSize, patch.offset + patch.bytes.size());
        }
        undo.newBytes = patches;
        undo.next = digestsOf(file, size);
        undo.before = unchangedDigest(files_, file, size, patches,
                                      [&](std::uint64_t block) { return undo.next.blocks.at(block); });
        undo.next.size = undo.newSize;
        undo.next.blocks.resize((undo.newSize + blockSize - 1) / blockSize);
        for (const std::uint64_t block : touchedBlocks(patches, size, undo.newSize)) {
            const std::uint64_t start = block * blockSize;
            std::string bytes =
                files_.readAt(file, start, start < size ? std::min(blockSize, size - start) : 0);
            bytes.resize(std::min(blockSize, undo.newSize - start), '\0');
            overlay(bytes, start, patches, false);
            undo.next.blocks[block] = digestOf(bytes);
        }
    }
    for (const Replaced& change : replaced) {
        // What an earlier commit or a cut left beside the file must not be taken for this one's.
        const bool leftOver =
            files_.exists(oldVersion(change.file)) || files_.exists(newVersion(change.file));
        if (leftOver) {
            files_.remove(oldVersion(change.file));
            files_.remove(newVersion(change.file));
            files_.sync(change.file.parent_path());
        }
        const bool exists = files_.exists(change.file);
        Undo& undo = undos.emplace_back(Undo{exists ? Undo::BringBack : Undo::Delete, change.file});
        // The old file is not read: until the commit it is only renamed, which keeps its identity.
        if (exists) undo.before = identityOf(change.file);
        // A staged file is what the change brings, so its digests are those of the file after it.
        undo.next = change.staged.empty() ? BlockDigests::of(change.bytes) : change.stagedDigests;
        undo.after = undo.next.whole();
    }
    return undos;
}

std::string Journal::record(const std::vector<Undo>& undos) const {
    std::string journal(signature);
    for (const Undo& undo : undos) {
        // Names below the folder, so that the journal still works when the folder was moved.
        const std::string name = undo.file.lexically_relative(folder_).string();
        if (!staysInside(name))
            throw Error("「" + undo.file.string() + "」不在資料夾「" + folder_.string() + "」裡。");
        journal += number(undo.kind) + counted(name) + number(undo.size) + number(undo.newSize) +
                   counted(undo.before) + counted(undo.after) + number(undo.oldBytes.size());
        for (std::size_t patch = 0; patch < undo.oldBytes.size(); ++patch) {
            journal += number(undo.oldBytes[patch].offset) + counted(undo.oldBytes[patch].bytes) +
                       counted(undo.newBytes[patch].bytes);
        }
    }
    return journal + digestOf(journal);
}

void Journal::change(const std::vector<Patched>& patched, const std::vector<Replaced>& replaced) {
    for (const auto& [file, patches] : patched) {
        for (const Patch& patch : patches) files_.writeAt(file, patch.offset, patch.bytes);
        files_.sync(file);
    }
    std::set<Path> folders;
    for (const auto& [file, contents, staged, digests] : replaced) {
        if (!files_.isFolder(file.parent_path())) {
            files_.makeFolder(file.parent_path());
            folders.insert(folder_);
        }
        if (staged.empty()) {
            files_.create(newVersion(file), contents);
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

std::string Journal::recover() {
    if (sound_ || !files_.exists(path())) {
        sound_ = true;
        return "";
    }
    known_.clear();
    std::string notice;
    if (!files_.isPlainFile(path())) {
        notice = setAside("它不是檔案，而是連結或資料夾");
    } else {
        notice = playBack(files_.readPlainFile(path()));
    }
    sound_ = true;
    return notice;
}

std::string Journal::playBack(const std::string& journal) {
    Reader reader(journal);
    if (reader.status() == Reader::Foreign) {
        return setAside(journal.starts_with(anyVersion) ? "它是另一版的程式寫的" : "它的內容不是復原記錄");
    }
    std::vector<Undo> undos;
    std::vector<std::string> names;
    try {
        while (reader.status() == Reader::Whole && !reader.atEnd()) {
            const std::uint64_t kind = reader.number();
            if (kind >= Undo::kinds) throw Error("");
            names.push_back(reader.counted());
            Undo& undo = undos.emplace_back(Undo{Undo::Kind(kind), folder_ / names.back(), reader.number(),
                                                 reader.number(), reader.counted(), reader.counted()});
            for (std::uint64_t count = reader.number(); count > 0; --count) {
                const std::uint64_t offset = reader.number();
                undo.oldBytes.push_back({offset, reader.counted()});
                undo.newBytes.push_back({offset, reader.counted()});
                if (undo.newBytes.back().bytes.size() < undo.oldBytes.back().bytes.size()) throw Error("");
            }
        }
    } catch (const Error&) {
        return setAside("它已損毀");
    }

    std::string refused;
    for (std::size_t entry = 0; entry < undos.size(); ++entry) {
        const std::string why = !staysInside(names[entry])       ? outside
                                : leadsThroughLink(names[entry]) ? linked
                                                                 : playBack(undos[entry]);
        if (!why.empty()) refused += "\n・「" + names[entry] + "」" + why + "。";
    }
    if (!refused.empty()) {
        return setAside("下列檔案沒有依它變動，都保持原狀：" + refused +
                        "\n請檢查這些檔案；若有缺漏或不對，請把原來的檔案放回，或從備份還原");
    }
    files_.remove(path());
    files_.sync(folder_);
    return "";
}

bool Journal::leadsThroughLink(const std::string& name) {
    // A link, wherever it leads now, may lead elsewhere than where the file was when the journal was written:
    // nothing is written through one, nor is one moved into a file's place.
    Path step = folder_;
    for (const Path& part : Path(name)) {
        step /= part;
        if (files_.isLink(step)) return true;
    }
    return files_.isLink(oldVersion(step)) || files_.isLink(newVersion(step));
}

std::string Journal::setAside(const std::string& why) {
    // An earlier refused journal, or anything else of that name, stays where it is.
    Path kept = folder_ / keptName;
    for (int nth = 2; files_.exists(kept); ++nth) (kept = folder_ / keptName) += "." + std::to_string(nth);
    files_.rename(path(), kept);
    files_.sync(folder_);
    return "資料夾「" + folder_.string() + "」裡有上次存檔中斷時留下的復原記錄檔「" + std::string(fileName) +
           "」，但" + why + "。\n這個記錄檔已改名為「" + kept.filename().string() +
           "」，放在同一個資料夾裡，以備查考。";
}

std::string Journal::playBack(const Undo& undo) {
    switch (undo.kind) {
        case Undo::Unpatch: return unpatch(undo);
        case Undo::BringBack: return bringBack(undo);
        default: return removeCreated(undo);
    }
}

std::string Journal::unpatch(const Undo& undo) {
    const Path& file = undo.file;
    if (!files_.exists(file)) return missing;
    const std::uint64_t size = files_.size(file);
    if (size < undo.size || size > undo.newSize) return replaced;
    const auto untouched = [&](std::uint64_t block) {
        return digestOf(
            files_.readAt(file, block * blockSize, std::min(blockSize, undo.size - block * blockSize)));
    };
    if (unchangedDigest(files_, file, undo.size, undo.newBytes, untouched) != undo.before) return replaced;
    std::vector<std::string> now;
    for (std::size_t patch = 0; patch < undo.newBytes.size(); ++patch) {
        const Patch& written = undo.newBytes[patch];
        now.push_back(files_.readAt(file, written.offset, written.bytes.size()));
        if (!holdsOldOrNew(now.back(), undo.oldBytes[patch], written, undo.size)) return replaced;
    }
    // Only what differs is written, so a file that refused the change does not block its undoing.
    for (std::size_t patch = 0; patch < undo.oldBytes.size(); ++patch) {
        const auto& [offset, old] = undo.oldBytes[patch];
        if (!now[patch].starts_with(old)) files_.writeAt(file, offset, old);
    }
    if (size != undo.size) files_.resize(file, undo.size);
    files_.sync(file);
    return "";
}

std::string Journal::bringBack(const Undo& undo) {
    const Path& file = undo.file;
    const bool hasOld = files_.exists(oldVersion(file));
    if (hasOld) {
        // The change got as far as setting the old file aside, and perhaps putting the new one in its place.
        if (identityOf(oldVersion(file)) != undo.before) return replaced;
        if (files_.exists(file) && wholeDigestOf(file) != undo.after) return replaced;
    } else if (!files_.exists(file)) {
        return missing;
    } else if (identityOf(file) != undo.before) {
        return replaced;
    }
    files_.remove(newVersion(file));
    if (hasOld) files_.rename(oldVersion(file), file);
    files_.sync(file.parent_path());
    return "";
}

std::string Journal::removeCreated(const Undo& undo) {
    const Path& file = undo.file;
    if (files_.exists(file) && wholeDigestOf(file) != undo.after) return replaced;
    files_.remove(newVersion(file));
    files_.remove(file);
    if (files_.isFolder(file.parent_path())) files_.sync(file.parent_path());
    return "";
}

}  // namespace vurevidi
