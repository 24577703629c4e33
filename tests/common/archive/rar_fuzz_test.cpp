#include "common/archive/archive.h"
#include "support/fuzzing.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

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

TEST(Fuzz, OlderAndNewerArchives) {
    ScratchFolder folder;
    const Path archive = folder / "reg_d1.rar";
    addToArchive(disk(), archive,
                 {{"d1/a7.dbf", std::string(300, 'x')}, {"d1/功能.fpt", "memo"}, {"d1/e.dbf", ""}},
                 {Date::roc(114, 7, 31), 16, 30, 0}, folder / "scratch");
    std::vector<FuzzInput> seeds{{disk().read(archive)}};
    // Archives that other archivers wrote, compressed in either generation; the kept inputs add more.
    for (const char* other :
         {"test_read_format_rar3_lowdist_reset.rar", "test_read_format_rar5_bad_tables.rar",
          "test_read_format_rar5_truncated_huff.rar", "truncated_at_entry_boundary.rar"}) {
        seeds.push_back({disk().read(fixture(std::string("rar/") + other))});
    }

    const FuzzOutcome outcome = fuzz("rar", seeds, "reg_d1.rar", [&](const FuzzInput& input) {
        disk().write(archive, input.at(0));
        storedFiles(disk(), archive);
        Collector collector(archive);
        unpackArchive(disk(), archive, folder / "scratch", collector);
    });
    EXPECT_GT(outcome.taken, 0);
    EXPECT_GT(outcome.refused, 0);
}

}  // namespace
}  // namespace vurevidi::test
