#pragma once

#include <vector>

#include "common/archive/archive.h"

namespace vurevidi::test {

/// The regular files of a small archive, each under its base name as a restore puts it back.
inline std::vector<ArchiveEntry> unpacked(const Path& archive, Files& files = disk()) {
    struct Collector : ArchiveReceiver {
        std::vector<ArchiveEntry> entries;
        bool kept = false;
        void begin(const std::string& name, std::uint64_t, std::time_t) override {
            const auto base = baseNameOf(name);
            kept = base.has_value();
            if (kept) entries.push_back({*base, {}});
        }
        void write(std::string_view bytes) override {
            if (kept) entries.back().bytes += bytes;
        }
        void end() override {}
    } collector;
    unpackArchive(files, archive, Path(archive) += ".unpacking~", collector);
    return collector.entries;
}

}  // namespace vurevidi::test
