#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <clocale>
#include <memory>

#include "common/archive/rar.h"
#include "common/value/code_page.h"
#include "common/value/error.h"

namespace vurevidi::rar {
namespace {

/// No table is larger, and a damaged archive must not unpack until memory runs out.
constexpr std::size_t largestFile = std::size_t{2} << 30;

/// The library hands names over in the thread's character set, which may lack Chinese.
class Utf8Names {
public:
    Utf8Names() : utf8_(newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr)), former_(uselocale(utf8_)) {}
    ~Utf8Names() {
        uselocale(former_);
        if (utf8_) freelocale(utf8_);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t utf8_, former_;
};

[[noreturn]] void damaged() {
    throw Error("檔案已損毀，或受密碼保護。");
}

/// Old archivers store names in the code page.
std::string nameOf(archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry)) return utf8;
    if (const char* stored = archive_entry_pathname(entry)) return cp950::toUtf8(stored);
    damaged();
}

std::string dataOf(archive* reader, archive_entry* entry, std::size_t archiveSize) {
    const auto size = static_cast<std::size_t>(archive_entry_size(entry));
    if (size > largestFile) damaged();
    std::string bytes;
    bytes.reserve(std::min(size, archiveSize));
    const void* block = nullptr;
    std::size_t length = 0;
    la_int64_t offset = 0;
    int outcome = ARCHIVE_OK;
    while ((outcome = archive_read_data_block(reader, &block, &length, &offset)) == ARCHIVE_OK) {
        if (length > size - bytes.size()) damaged();
        if (length > 0) bytes.append(static_cast<const char*>(block), length);
    }
    if (outcome != ARCHIVE_EOF || bytes.size() != size) damaged();
    return bytes;
}

}  // namespace

std::vector<File> filesOf(std::string_view bytes) {
    // The library takes an archive that breaks off in a header for complete, and lets some wrong data pass.
    const Checksums stated = statedChecksums(bytes);

    const Utf8Names names;
    const std::unique_ptr<archive, int (*)(archive*)> reader(archive_read_new(), archive_read_free);
    archive_read_support_format_rar(reader.get());
    archive_read_support_format_rar5(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) damaged();

    std::vector<File> files;
    std::size_t count = 0;
    archive_entry* entry = nullptr;
    int outcome = ARCHIVE_OK;
    for (; (outcome = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK; ++count) {
        if (count == stated.size()) damaged();
        if (archive_entry_filetype(entry) != AE_IFREG || archive_entry_hardlink(entry)) continue;
        files.push_back(
            {{nameOf(entry), dataOf(reader.get(), entry, bytes.size())}, archive_entry_mtime(entry)});
        if (stated[count] && stated[count] != checksum(files.back().entry.bytes)) damaged();
    }
    if (outcome != ARCHIVE_EOF || count != stated.size()) damaged();
    return files;
}

}  // namespace vurevidi::rar
