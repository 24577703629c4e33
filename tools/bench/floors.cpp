/*
 * Keeps the order and size of file calls during a run, so that the same disk traffic can be
 * repeated without the program's work between the calls. Each override notes its step before it
 * passes the call on to Files, so a call that throws is in the list too. Contents are not kept,
 * only sizes.
 */
#include "floors.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace vurevidi::bench {

void readPlainly(const Path& folder) {
    std::vector<std::string> contents;
    for (const std::string& name : disk().list(folder)) contents.push_back(disk().read(folder / name));
    benchmark::DoNotOptimize(contents);
}

std::string RecordingFiles::readAt(const Path& file, std::uint64_t offset, std::size_t count) {
    // The month end replaces no file that it reads, so the replay finds them all.
    steps_.push_back({Step::Read, file, offset, count});
    return Files::readAt(file, offset, count);
}

void RecordingFiles::noteWrite(const Path& file, std::uint64_t offset, std::size_t size) {
    steps_.push_back({Step::Write, file, offset, size});
    // Grows and never shrinks: writes of 10, 400 and 30 bytes leave 400 characters, enough for the
    // replay to cut any step's size from the front.
    filler_.resize(std::max(filler_.size(), size), 'x');
}

void RecordingFiles::write(const Path& file, std::string_view bytes) {
    noteWrite(file, 0, bytes.size());
    Files::write(file, bytes);
}

void RecordingFiles::create(const Path& file, std::string_view bytes) {
    noteWrite(file, 0, bytes.size());
    Files::create(file, bytes);
}

void RecordingFiles::writeAt(const Path& file, std::uint64_t offset, std::string_view bytes) {
    noteWrite(file, offset, bytes.size());
    Files::writeAt(file, offset, bytes);
}

void RecordingFiles::sync(const Path& path) {
    steps_.push_back({Step::Sync, path});
    Files::sync(path);
}

void RecordingFiles::rename(const Path& from, const Path& to) {
    steps_.push_back({Step::Rename, to, 0, 0, from});
    Files::rename(from, to);
}

void RecordingFiles::replayPlainly(const Path& folder) const {
    for (const Step& step : steps_) {
        // The folder of the original path is dropped, so files of one name from different folders
        // share a copy.
        const Path copy = folder / step.path.filename();
        switch (step.kind) {
            case Step::Read:
                // Reads go to the original file, not to the copy.
                benchmark::DoNotOptimize(disk().readAt(step.path, step.offset, step.size));
                break;
            case Step::Write: disk().write(copy, std::string_view(filler_).substr(0, step.size)); break;
            // A path without a copy, such as a folder, is replaced by a sync of the replay folder.
            case Step::Sync: disk().sync(disk().exists(copy) ? copy : folder); break;
            case Step::Rename:
                if (const Path moved = folder / step.from.filename(); disk().exists(moved))
                    disk().rename(moved, copy);
                break;
        }
    }
}

}  // namespace vurevidi::bench
