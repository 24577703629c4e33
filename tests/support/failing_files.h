#pragma once

#include <optional>

#include "common/table/files.h"
#include "common/value/error.h"

namespace vurevidi::test {

/// The disk, except that one of the operations that change it goes wrong. A write that goes wrong gets half
/// of its bytes out first.
class FailingFiles : public Files {
public:
    enum class Fault {
        /// That operation fails, and later ones work.
        Once,
        /// That operation and all later ones fail, as when the power goes or the disk is pulled.
        CutOff,
    };

    /// Lets `operations` more changes through.
    void failAfter(int operations, Fault fault) {
        left_ = operations;
        fault_ = fault;
        struck_ = false;
    }
    void heal() { failAfter(-1, Fault::Once); }
    bool hasStruck() const { return struck_; }
    std::size_t bytesWritten() const { return bytesWritten_; }

    /// Tests cut no power, so they skip the wait.
    bool waitsForDisk = false;
    /// A disk this full, when set.
    std::optional<std::uint64_t> freeBytes;

    std::uint64_t freeSpace(const Path& folder) override {
        return freeBytes ? *freeBytes : Files::freeSpace(folder);
    }

    void write(const Path& file, std::string_view bytes) override {
        pass(file, [&] { Files::write(file, bytes.substr(0, bytes.size() / 2)); });
        Files::write(file, bytes);
        bytesWritten_ += bytes.size();
    }
    void create(const Path& file, std::string_view bytes) override {
        pass(file, [&] { Files::create(file, bytes.substr(0, bytes.size() / 2)); });
        Files::create(file, bytes);
        bytesWritten_ += bytes.size();
    }
    void writeAt(const Path& file, std::uint64_t offset, std::string_view bytes) override {
        pass(file, [&] { Files::writeAt(file, offset, bytes.substr(0, bytes.size() / 2)); });
        Files::writeAt(file, offset, bytes);
        bytesWritten_ += bytes.size();
    }
    void resize(const Path& file, std::uint64_t size) override {
        pass(file);
        Files::resize(file, size);
    }
    void sync(const Path& path) override {
        pass(path);
        if (waitsForDisk) Files::sync(path);
    }
    void rename(const Path& from, const Path& to) override {
        pass(to);
        Files::rename(from, to);
    }
    void remove(const Path& file) override {
        pass(file);
        Files::remove(file);
    }
    void makeFolder(const Path& folder) override {
        if (!isFolder(folder)) pass(folder);
        Files::makeFolder(folder);
    }

private:
    void pass(const Path& path, const std::function<void()>& halfDone = {}) {
        const bool strikesNow = left_ >= 0 && left_-- == 0;
        if (strikesNow && halfDone) halfDone();
        struck_ |= strikesNow;
        if (strikesNow || (struck_ && fault_ == Fault::CutOff)) {
            throw Error("無法寫入「" + path.string() + "」：磁碟空間不足。");
        }
    }

    int left_ = -1;
    Fault fault_ = Fault::Once;
    bool struck_ = false;
    std::size_t bytesWritten_ = 0;
};

}  // namespace vurevidi::test
