#include "shell/backup.h"

#include <string_view>

#include "common/archive/archive.h"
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

void writeArchiveSet(DataRoot& root, const Path& target, const std::string& prefix, Moment now) {
    root.closeAll();
    std::string failures;
    for (const DataFolder& folder : dataFolders(root)) {
        const std::string archive = prefix + folder.archiveName();
        try {
            addToArchive(root.files(), root.files().resolve(target, archive), filesOf(root, folder), now);
        } catch (const Error& error) {
            failures += "\n" + archive + "：" + error.what();
        }
    }
    if (!failures.empty()) throw Error("下列備份檔未能寫入，原有的備份檔維持原狀。" + failures);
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

std::vector<std::string> restore(DataRoot& root, const Path& folder) {
    root.closeAll();
    std::vector<std::string> missing;
    Transaction transaction(root);
    for (const DataFolder& data : dataFolders(root)) {
        const Path archive = root.files().resolve(folder, data.archiveName());
        if (!root.files().exists(archive)) {
            if (!data.optional) missing.push_back(data.archiveName());
            continue;
        }
        for (ArchiveEntry& entry : unpackArchive(root.files(), archive))
            root.replaceFile(data.name + "/" + entry.name, std::move(entry.bytes));
    }
    // The backup may stem from an earlier installation.
    prepareInstallation(root);
    upgradeAfterLogin(root);
    upgradeAfterEveryEntry(root);
    transaction.commit();
    return missing;
}

}  // namespace vurevidi::shell
