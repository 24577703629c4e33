#pragma once

#include <vector>

#include "common/table/files.h"

/// What the disk alone costs, to measure the program's own work against.
namespace vurevidi::bench {

/// Reads every file of a folder into memory.
void readPlainly(const Path& folder);

/// The disk, noting how much is read and written and where it is waited for.
class RecordingFiles : public Files {
public:
    std::string readAt(const Path& file, std::uint64_t offset, std::size_t count) override;
    void write(const Path& file, std::string_view bytes) override;
    void create(const Path& file, std::string_view bytes) override;
    void writeAt(const Path& file, std::uint64_t offset, std::string_view bytes) override;
    void sync(const Path& path) override;
    void rename(const Path& from, const Path& to) override;

    /// Reads the same bytes again, writes as many into new files in `folder`, renames them as the program
    /// did, so that a file written under one name and synced under another is synced, and syncs at the same
    /// points.
    void replayPlainly(const Path& folder) const;

private:
    struct Step {
        enum { Read, Write, Sync, Rename } kind;
        Path path;
        std::uint64_t offset = 0;
        std::size_t size = 0;
        /// What a rename moves to `path`.
        Path from;
    };

    void noteWrite(const Path& file, std::uint64_t offset, std::size_t size);

    std::vector<Step> steps_;
    /// What the replay writes from; as long as the longest write.
    std::string filler_;
};

}  // namespace vurevidi::bench
