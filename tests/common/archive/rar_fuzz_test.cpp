#include "common/archive/archive.h"
#include "common/archive/rar.h"
#include "common/table/bytes.h"
#include "support/fuzzing.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

using namespace std::string_literals;

/// Takes what an archive holds, up to a bound that no test archive comes near.
class Collector : public ArchiveReceiver {
public:
    explicit Collector(const Path& archive) : archive_(archive) {}

    void begin(const std::string&, std::uint64_t, std::time_t) override {}
    void write(std::string_view bytes) override {
        constexpr std::uint64_t bound = 64 << 20;
        if ((received_ += bytes.size()) > bound) throw Error("「" + archive_.string() + "」過大。");
    }
    void end() override {}

private:
    const Path& archive_;
    std::uint64_t received_ = 0;
};

std::uint64_t numberAt(const std::string& bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int shift = 0; at < bytes.size() && shift < 64; shift += 7) {
        const auto byte = std::uint8_t(bytes[at++]);
        value |= std::uint64_t(byte & 0x7F) << shift;
        if (byte < 0x80) break;
    }
    return value;
}

void putChecksum(std::string& archive, std::size_t at, std::uint32_t checksum, int size) {
    for (int byte = 0; byte < size; ++byte) archive[at + byte] = char(checksum >> 8 * byte);
}

/// The archive with the checksum of each block's header made right again, as far as its blocks can be told
/// apart, so that damage inside a header reaches the code that reads it.
std::string resealed(std::string archive) {
    const bool newer = archive.starts_with("Rar!\x1A\x07\x01\x00"s);
    for (std::size_t at = newer ? 8 : 7; at + 7 <= archive.size();) {
        std::size_t next = 0, covered = 0, crcSize = 4;
        if (newer) {
            std::size_t field = at + 4;
            const std::uint64_t headerSize = numberAt(archive, field);
            covered = field - at - 4 + headerSize;
            numberAt(archive, field);
            const std::uint64_t flags = numberAt(archive, field);
            if (flags & 1) numberAt(archive, field);
            const std::uint64_t data = flags & 2 ? numberAt(archive, field) : 0;
            next = at + 4 + covered + data;
        } else {
            crcSize = 2;
            covered = std::uint8_t(archive[at + 5]) | std::uint8_t(archive[at + 6]) << 8;
            const bool hasData = (archive[at + 4] & 0x80) != 0 && at + 11 <= archive.size();
            const std::uint64_t data = hasData ? bytes::readLittle(archive, at + 7, 4) : 0;
            if (covered < 7) break;
            covered -= 2;
            next = at + 2 + covered + data;
        }
        if (at + crcSize + covered > archive.size() || next <= at) break;
        putChecksum(archive, at, rar::checksum(std::string_view(archive).substr(at + crcSize, covered)),
                    crcSize);
        at = next;
    }
    return archive;
}

TEST(Fuzz, OlderAndNewerArchives) {
    ScratchFolder folder;
    const Path archive = folder / "reg_d1.rar";
    addToArchive(disk(), archive, {{"d1/a7.dbf", "table"}, {"d1/功能.fpt", "memo"}, {"d1/e.dbf", ""}},
                 {Date::roc(114, 7, 31), 16, 30, 0}, folder / "scratch");
    std::vector<FuzzInput> seeds{{disk().read(archive)}};
    // Archives that other archivers wrote, compressed in either generation; the kept inputs add more.
    for (const char* other :
         {"test_read_format_rar3_lowdist_reset.rar", "test_read_format_rar5_bad_tables.rar",
          "test_read_format_rar5_truncated_huff.rar", "truncated_at_entry_boundary.rar"}) {
        seeds.push_back({disk().read(fixture(std::string("rar/") + other))});
    }

    const FuzzOutcome outcome = fuzz("rar", seeds, "reg_d1.rar", [&](const FuzzInput& input) {
        disk().write(archive, resealed(input.at(0)));
        storedFiles(disk(), archive);
        Collector collector(archive);
        unpackArchive(disk(), archive, folder / "scratch", collector);
    });
    EXPECT_GT(outcome.taken, 0);
    EXPECT_GT(outcome.refused, 0);
}

}  // namespace
}  // namespace vurevidi::test
