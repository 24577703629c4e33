#include "shell/backup.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

#include "common/archive/archive.h"
#include "common/value/error.h"
#include "records/installation.h"
#include "records/sources.h"

namespace vurevidi::shell {
namespace {

struct DataFolder {
    std::string name;
    /// The files that are archived, in this order.
    std::vector<std::string_view> endings = {".dbf", ".fpt"};
    /// Whether a restore goes on without a word when the archive is missing.
    bool optional = false;

    std::string archiveName() const { return "reg_" + name + ".rar"; }
};

const DataFolder settingsFolder{"dbf"};

std::vector<DataFolder> dataFolders(DataRoot& root) {
    std::vector<DataFolder> folders{settingsFolder};
    for (const WorkArea area : workAreas) folders.push_back({folderOf(area)});
    folders.push_back({.name = "d4", .optional = true});
    if (propertySources.exists(root))
        folders.push_back({.name = "old", .endings = {".dbf"}, .optional = true});
    return folders;
}

std::vector<ArchiveEntry> filesOf(DataRoot& root, const DataFolder& folder) {
    const Path path = root.pathOf(folder.name);
    const std::vector<std::string> names = root.files().list(path);
    std::vector<ArchiveEntry> entries;
    for (const std::string_view ending : folder.endings) {
        for (const std::string& name : names) {
            if (!folded(name).ends_with(ending)) continue;
            entries.push_back({folder.name + "/" + name, root.files().read(path / name)});
        }
    }
    return entries;
}

/// A restore unpacks into the data root's staging folder, so that its files move into place in one step.
constexpr std::string_view restoreFolder = DataRoot::stagingFolder;

void writeArchiveSet(DataRoot& root, const Path& target, const std::string& prefix, Moment now) {
    root.closeAll();
    std::string failures;
    for (const DataFolder& folder : dataFolders(root)) {
        const std::string archive = prefix + folder.archiveName();
        try {
            addToArchive(root.files(), root.files().resolve(target, archive), filesOf(root, folder), now,
                         root.pathOf(restoreFolder));
        } catch (const Error& error) {
            failures += "\n" + archive + "：" + error.what();
        }
    }
    if (!failures.empty()) throw Error("下列備份檔未能寫入，原有的備份檔維持原狀。" + failures);
}

/// Unpacks each file of one archive beside the data root and names it for the commit.
class Stager : public ArchiveReceiver {
public:
    Stager(DataRoot& root, Path staging, std::string folder)
        : root_(root), staging_(std::move(staging)), folder_(std::move(folder)) {}

    void begin(const std::string& name, std::uint64_t, std::time_t) override {
        // The names were checked before anything was unpacked.
        base_ = baseNameOf(name).value_or("");
        if (base_.empty()) throw Error("「" + name + "」不是檔名。");
        file_ = staging_ / (folder_ + "." + std::to_string(count_++));
        written_ = 0;
        digester_ = {};
        root_.files().write(file_, "");
    }
    void write(std::string_view bytes) override {
        root_.files().writeAt(file_, written_, bytes);
        digester_.add(bytes);
        written_ += bytes.size();
    }
    void end() override { root_.replaceFileFrom(folder_ + "/" + base_, file_, digester_.finish()); }

private:
    DataRoot& root_;
    Path staging_;
    std::string folder_;
    std::string base_;
    Path file_;
    std::uint64_t written_ = 0;
    BlockDigester digester_;
    std::size_t count_ = 0;
};

std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t megabyte = 1 << 20;
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

std::string refusal(const Path& archive, const std::string& why) {
    return "無法還原壓縮檔「" + archive.string() + "」：" + why + "所有資料維持原狀。";
}

/// Each file of an archive comes back under a name of its own, or the archive is refused: one that is passed
/// over, or overwritten by another, would be missing from the register without a word.
void refuseFilesLeftOut(const Path& archive, const std::vector<StoredFile>& stored) {
    std::map<std::string, std::string> taken;
    for (const StoredFile& file : stored) {
        const std::optional<std::string> base = baseNameOf(file.name);
        if (!base) {
            const std::string named =
                file.name.empty() ? "有一個檔案沒有名稱" : "其中的「" + file.name + "」沒有可用的檔名";
            throw Error(refusal(archive, named + "，無法還原到任何地方。"));
        }
        const auto [first, isNew] = taken.emplace(folded(*base), file.name);
        if (isNew) continue;
        const std::string both = "其中的「" + first->second + "」與「" + file.name + "」";
        const std::string how = first->second == file.name ? "有兩個「" + file.name + "」"
                                : folded(first->second) == folded(file.name) ? both + "只差在英文大小寫"
                                                                             : both + "的檔名相同";
        throw Error(refusal(archive, how + "，會還原成同一個檔案，無法分辨該用哪一個。"));
    }
}

/// Reads each restored table with its memo file as the register will once they are in place, before any of
/// them is. A memo file whose table is nowhere is no table's, and is put back as it is.
void refuseDamagedTables(DataRoot& root, const std::string& folder, const Path& archive,
                         const std::vector<StoredFile>& stored) {
    std::set<std::string> checked;
    for (const StoredFile& file : stored) {
        const Path base(*baseNameOf(file.name));
        const std::string ending = folded(base.extension().string());
        if (ending != ".dbf" && ending != ".fpt") continue;
        const std::string table = folder + "/" + base.stem().string();
        if (!checked.insert(folded(table)).second || !root.hasTable(table)) continue;
        try {
            root.read(table);
        } catch (const Error& error) {
            // The reader's advice to restore from a backup does not help with the backup itself.
            std::string why = error.what();
            constexpr std::string_view advice = "，請由備份還原。";
            if (why.ends_with(advice)) why.replace(why.size() - advice.size(), advice.size(), "。");
            throw Error(refusal(archive, "其中的「" + file.name + "」不是完整可用的資料檔。\n" + why + "\n"));
        }
        // One table at a time is in memory.
        root.closeAll();
    }
}

/// Puts the files of the archives back, all or nothing.
void putBack(DataRoot& root, const std::vector<std::pair<DataFolder, Path>>& archives,
             const std::function<void()>& archiveDone) {
    Files& files = root.files();
    const Path staging = root.pathOf(restoreFolder);
    // The unpacked files wait beside the root until the commit; an older compressed archive is unpacked from
    // a copy, which goes again before the next archive.
    std::uint64_t unpacked = 0, largestArchive = 0;
    std::vector<std::vector<StoredFile>> contents;
    for (const auto& [data, archive] : archives) {
        contents.push_back(storedFiles(files, archive));
        refuseFilesLeftOut(archive, contents.back());
        for (const StoredFile& file : contents.back()) unpacked += file.size;
        largestArchive = std::max(largestArchive, files.size(archive));
    }
    const std::uint64_t needed = unpacked + largestArchive;
    if (const std::uint64_t free = files.freeSpace(root.folder()); needed > free) {
        throw Error("磁碟空間不足：還原需要 " + megabytes(needed) + "，「" + root.folder().string() +
                    "」只剩 " + megabytes(free) + "。所有資料維持原狀。");
    }

    files.removeFolder(staging);
    files.makeFolder(staging);
    const auto removeStaging = [&] { files.removeFolder(staging); };
    try {
        Transaction transaction(root);
        for (const auto& [data, archive] : archives) {
            Stager stager(root, staging, data.name);
            unpackArchive(files, archive, staging / "unpacking", stager);
            archiveDone();
        }
        for (std::size_t at = 0; at < archives.size(); ++at) {
            refuseDamagedTables(root, archives[at].first.name, archives[at].second, contents[at]);
        }
        transaction.commit();
    } catch (const Error&) {
        try {
            removeStaging();
        } catch (const Error&) {
        }
        throw;
    }
    removeStaging();
}

}  // namespace

void writeMonthlyArchives(DataRoot& root, Moment now) {
    constexpr std::size_t monthDigits = 2;
    const Path target = root.pathOf("auto");
    root.files().makeFolder(target);
    writeArchiveSet(root, target, Text::zeroLed(now.date.month(), monthDigits).utf8(), now);
}

void backUp(DataRoot& root, const Path& folder, Moment now) {
    if (!root.files().isFolder(folder)) throw Error("找不到備份資料夾「" + folder.string() + "」。");
    writeArchiveSet(root, folder, "", now);
}

bool holdsBackup(DataRoot& root, const Path& folder) {
    return root.files().exists(root.files().resolve(folder, settingsFolder.archiveName()));
}

RestoreOutcome restore(DataRoot& root, const Path& folder, const StepsDone& stepsDone) {
    root.closeAll();
    RestoreOutcome outcome;
    std::vector<std::pair<DataFolder, Path>> archives;
    for (const DataFolder& data : dataFolders(root)) {
        const Path archive = root.files().resolve(folder, data.archiveName());
        if (root.files().exists(archive)) {
            archives.emplace_back(data, archive);
        } else if (!data.optional) {
            outcome.missing.push_back(data.archiveName());
        }
    }
    std::size_t done = 0;
    const auto stepDone = [&] {
        if (stepsDone) stepsDone(++done, archives.size() + 1);
    };
    putBack(root, archives, stepDone);

    // The backup may stem from an earlier installation. The files stay restored whatever the upgrade finds.
    try {
        prepareInstallation(root);
        upgradeAfterLogin(root);
        upgradeAfterEveryEntry(root);
    } catch (const Error& error) {
        outcome.failedUpgrade = error.what();
    }
    root.closeAll();
    stepDone();
    return outcome;
}

}  // namespace vurevidi::shell
