#include "common/archive/archive.h"

#include <algorithm>
#include <map>

#include "common/archive/rar.h"
#include "common/value/error.h"

namespace vurevidi {
namespace {

std::vector<rar::File> readArchive(Files& files, const Path& archive) {
    const std::string bytes = files.read(archive);
    try {
        return rar::filesOf(bytes);
    } catch (const Error& error) {
        throw Error("無法讀取壓縮檔「" + archive.string() + "」：" + error.what());
    }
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

}  // namespace

void addToArchive(Files& files, const Path& archive, std::vector<ArchiveEntry> entries, Moment now) {
    if (entries.empty()) return;
    std::vector<rar::File> held;
    if (files.exists(archive)) held = readArchive(files, archive);
    for (ArchiveEntry& entry : entries) held.push_back({std::move(entry), timeOf(now)});

    // The newest file of each name takes the place of the first.
    std::vector<rar::File> kept;
    std::map<std::string, std::size_t> places;
    for (rar::File& file : held) {
        std::ranges::replace(file.entry.name, '\\', '/');
        const auto [place, isNew] = places.try_emplace(folded(file.entry.name), kept.size());
        (isNew ? kept.emplace_back() : kept[place->second]) = std::move(file);
    }
    files.replace(archive, rar::archiveOf(kept));
}

std::vector<ArchiveEntry> unpackArchive(Files& files, const Path& archive) {
    std::vector<ArchiveEntry> entries;
    for (rar::File& file : readArchive(files, archive)) {
        std::string& name = file.entry.name;
        name.erase(0, name.find_last_of("/\\:") + 1);
        if (name.find_first_not_of(". ") != std::string::npos) entries.push_back(std::move(file.entry));
    }
    return entries;
}

}  // namespace vurevidi
