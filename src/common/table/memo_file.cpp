/*
 * Keeps a whole memo file in one string and addresses memos by block number, counted from the
 * start of the file. Appending grows the string and updates the next free block in the header;
 * `takeUnsaved` then hands over the growth since its last call as patches.
 */
#include "common/table/memo_file.h"

#include <utility>

#include "common/table/bytes.h"
#include "common/value/error.h"

namespace vurevidi {
namespace {

constexpr std::size_t headerSize = 512;
constexpr std::size_t blockSizeAt = 6;
constexpr std::size_t newBlockSize = 64;
/// Each memo begins with its kind and its length, four bytes each.
constexpr std::size_t memoHeadSize = 8;
constexpr std::uint32_t textKind = 1;

[[noreturn]] void damaged(const std::string& name) {
    throw Error("備註檔「" + name + "」已損毀，請由備份還原。");
}

}  // namespace

MemoFile::MemoFile(std::string name)
    : name_(std::move(name)), bytes_(headerSize, '\0'), blockSize_(newBlockSize), savedSize_(headerSize) {
    bytes_.replace(0, 4, bytes::big(headerSize / blockSize_, 4));
    bytes_.replace(blockSizeAt, 2, bytes::big(blockSize_, 2));
}

MemoFile::MemoFile(std::string name, std::string contents)
    : name_(std::move(name)), bytes_(std::move(contents)), savedSize_(bytes_.size()) {
    if (bytes_.size() < headerSize) damaged(name_);
    // Must not be zero, since `append` divides by it.
    blockSize_ = bytes::readBig(bytes_, blockSizeAt, 2);
    if (blockSize_ == 0) damaged(name_);
}

std::string_view MemoFile::read(std::uint32_t block) const {
    if (block == 0) return {};
    // Widened to 64 bits so that a large block number cannot wrap round and pass the checks below.
    const std::uint64_t start = std::uint64_t(block) * blockSize_;
    if (start < headerSize || start + memoHeadSize > bytes_.size()) damaged(name_);
    const std::uint64_t length = bytes::readBig(bytes_, start + 4, 4);
    if (start + memoHeadSize + length > bytes_.size()) damaged(name_);
    // The view points into `bytes_`, so it is good only until the next `append`.
    return std::string_view(bytes_).substr(start + memoHeadSize, length);
}

std::uint32_t MemoFile::append(std::string_view text) {
    const auto fillBlock = [this] {
        const std::size_t blocks = (bytes_.size() + blockSize_ - 1) / blockSize_;
        bytes_.resize(blocks * blockSize_);
        return std::uint32_t(blocks);
    };
    // In a new file, 100 bytes of text go to block 512 / 64 = 8; they end at 620, are padded to
    // 640, and the next free block is 10.
    const std::uint32_t block = fillBlock();
    bytes_.append(bytes::big(textKind, 4)).append(bytes::big(text.size(), 4)).append(text);
    const std::uint32_t nextFree = fillBlock();
    bytes_.replace(0, 4, bytes::big(nextFree, 4));
    return block;
}

std::vector<Patch> MemoFile::takeUnsaved() {
    const std::size_t from = std::exchange(savedSize_, bytes_.size());
    if (from == bytes_.size()) return {};
    return {{from, bytes_.substr(from)}, {0, bytes_.substr(0, 4)}};
}

}  // namespace vurevidi
