#include "common/archive/archive.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/archive/rar.h"
#include "common/value/error.h"

namespace vurevidi {
namespace {

/// A folder that lives as long as the unpacking that uses it.
class Scratch {
public:
    Scratch(Files& files, Path folder) : files_(files), folder_(std::move(folder)) {
        files_.removeFolder(folder_);
        files_.makeFolder(folder_);
    }
    ~Scratch() {
        try {
            files_.removeFolder(folder_);
        } catch (const Error&) {
            // Whatever stays is removed before the next use.
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const Path& folder() const { return folder_; }

private:
    Files& files_;
    Path folder_;
};

/// A fault of the receiver, which is not the archive's and keeps its own message.
struct ReceiverFailure {
    Error error;
};

/// Tells the receiver's faults from the archive's.
class Forwarder : public ArchiveReceiver {
public:
    explicit Forwarder(ArchiveReceiver& receiver) : receiver_(receiver) {}

    void begin(const std::string& name, std::uint64_t size, std::time_t modified) override {
        forward([&] { receiver_.begin(name, size, modified); });
    }
    void write(std::string_view bytes) override {
        forward([&] { receiver_.write(bytes); });
    }
    void end() override {
        forward([&] { receiver_.end(); });
    }

private:
    template <class Step>
    void forward(Step step) {
        try {
            step();
        } catch (const Error& error) {
            throw ReceiverFailure{error};
        }
    }

    ArchiveReceiver& receiver_;
};

template <class Step>
auto naming(const Path& archive, Step step) {
    try {
        return step();
    } catch (const ReceiverFailure& failure) {
        throw failure.error;
    } catch (const Error& error) {
        throw Error("無法讀取壓縮檔「" + archive.string() + "」：" + error.what());
    }
}

rar::Contents contentsOf(Files& files, const Path& archive) {
    return naming(archive, [&] {
        rar::Contents contents = rar::statedContents(files, archive);
        rar::nameEntries(files, archive, contents);
        for (const rar::Stated& entry : contents.entries) {
            if (entry.kind == rar::Stated::Link)
                throw Error("其中的「" + entry.name + "」不是一般檔案，無法還原。");
        }
        return contents;
    });
}

void unpack(Files& files, const Path& archive, const rar::Contents& contents, const Path& scratch,
            ArchiveReceiver& receiver) {
    const Scratch folder(files, scratch);
    Forwarder forwarder(receiver);
    naming(archive, [&] { rar::unpackFiles(files, archive, contents, folder.folder(), forwarder); });
}

std::time_t timeOf(Moment moment) {
    constexpr int firstYear = 1900;
    std::tm local{.tm_sec = moment.second,
                  .tm_min = moment.minute,
                  .tm_hour = moment.hour,
                  .tm_mday = moment.date.day(),
                  .tm_mon = moment.date.month() - 1,
                  .tm_year = moment.date.year() - firstYear,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

void writeEntry(rar::Writer& writer, const ArchiveEntry& entry, std::time_t modified) {
    writer.begin(entry.name, entry.bytes.size(), modified);
    writer.write(entry.bytes);
    writer.end();
}

/// Writes the files of the old archive into the new one. Each one's place in the new archive goes to its
/// newest version: a new file of its name, or a later old one.
class Carrier : public ArchiveReceiver {
public:
    /// For each old file: itself (null), a new file in its place, or nothing when a later old file wins.
    struct Place {
        bool kept = true;
        const ArchiveEntry* replacement = nullptr;
    };

    Carrier(rar::Writer& writer, std::vector<Place> places, std::time_t now)
        : writer_(writer), places_(std::move(places)), now_(now) {}

    void begin(const std::string& name, std::uint64_t size, std::time_t modified) override {
        place_ = places_.at(next_++);
        if (place_.replacement) writeEntry(writer_, *place_.replacement, now_);
        if (copies()) writer_.begin(name, size, modified);
    }
    void write(std::string_view bytes) override {
        if (copies()) writer_.write(bytes);
    }
    void end() override {
        if (copies()) writer_.end();
    }

private:
    bool copies() const { return place_.kept && !place_.replacement; }

    rar::Writer& writer_;
    std::vector<Place> places_;
    std::time_t now_;
    std::size_t next_ = 0;
    Place place_;
};

/// Where each old file goes, and which new files take the place of old ones.
std::vector<Carrier::Place> placesOf(const rar::Contents& old, const std::vector<ArchiveEntry>& entries,
                                     const std::map<std::string, std::size_t>& newest,
                                     std::set<std::size_t>& placed) {
    std::map<std::string, std::size_t> lastOld;
    for (std::size_t index = 0; index < old.entries.size(); ++index) {
        if (old.entries[index].kind == rar::Stated::File) lastOld[folded(old.entries[index].name)] = index;
    }
    std::vector<Carrier::Place> places;
    std::set<std::string> taken;
    for (std::size_t index = 0; index < old.entries.size(); ++index) {
        if (old.entries[index].kind != rar::Stated::File) continue;
        const std::string name = folded(old.entries[index].name);
        Carrier::Place& place = places.emplace_back();
        if (const auto replacing = newest.find(name); replacing != newest.end()) {
            place.kept = false;
            if (taken.insert(name).second && placed.insert(replacing->second).second)
                place.replacement = &entries[replacing->second];
        } else {
            place.kept = lastOld.at(name) == index;
        }
    }
    return places;
}

}  // namespace

std::vector<StoredFile> storedFiles(Files& files, const Path& archive) {
    std::vector<StoredFile> stored;
    for (const rar::Stated& entry : contentsOf(files, archive).entries) {
        if (entry.kind == rar::Stated::File) stored.push_back({entry.name, entry.size});
    }
    return stored;
}

void unpackArchive(Files& files, const Path& archive, const Path& scratch, ArchiveReceiver& receiver) {
    unpack(files, archive, contentsOf(files, archive), scratch, receiver);
}

void addToArchive(Files& files, const Path& archive, std::vector<ArchiveEntry> entries, Moment now,
                  const Path& scratch) {
    if (entries.empty()) return;
    // Of the new files of one name, the last one counts.
    std::map<std::string, std::size_t> newest;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::ranges::replace(entries[index].name, '\\', '/');
        newest[folded(entries[index].name)] = index;
    }
    std::optional<rar::Contents> old;
    if (files.exists(archive)) old = contentsOf(files, archive);

    const Path draft = Path(archive) += ".new~";
    try {
        rar::Writer writer(files, draft);
        std::set<std::size_t> placed;
        if (old) {
            Carrier carrier(writer, placesOf(*old, entries, newest, placed), timeOf(now));
            unpack(files, archive, *old, scratch, carrier);
        }
        for (std::size_t index = 0; index < entries.size(); ++index) {
            if (newest.at(folded(entries[index].name)) == index && !placed.contains(index))
                writeEntry(writer, entries[index], timeOf(now));
        }
        writer.finish();
        files.sync(draft);
        files.rename(draft, archive);
    } catch (const Error&) {
        try {
            files.remove(draft);
        } catch (const Error&) {
        }
        throw;
    }
    files.sync(archive.parent_path());
}

std::optional<std::string> baseNameOf(const std::string& stored) {
    std::string name = stored.substr(stored.find_last_of("/\\:") + 1);
    if (name.find_first_not_of(". ") == std::string::npos) return std::nullopt;
    return name;
}

}  // namespace vurevidi
