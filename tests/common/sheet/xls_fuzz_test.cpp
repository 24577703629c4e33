#include "common/sheet/xls_reader.h"
#include "support/fuzzing.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

TEST(Fuzz, Workbooks) {
    Workbook book;
    for (int row = 1; row <= 30; ++row)
        book.putRow({row, 1}, {"中正段", row, 0.25_dec, Date::roc(114, 1, row)});
    // The kept inputs add a workbook of another writer, with a formula and a second sheet.
    const std::vector<FuzzInput> seeds{{xlsBytes(book, XlsFormat::Excel5)},
                                       {xlsBytes(book, XlsFormat::Excel97)}};

    ScratchFolder folder;
    const Path file = folder / "地價.xls";
    const FuzzOutcome outcome = fuzz("xls", seeds, "地價.xls", [&](const FuzzInput& input) {
        disk().write(file, input.at(0));
        std::size_t cells = 0;
        readFirstSheet(disk(), file).forEachCell([&](int, int, const Value&, std::size_t) { ++cells; });
    });
    EXPECT_GT(outcome.taken, 0);
    EXPECT_GT(outcome.refused, 0);
}

}  // namespace
}  // namespace vurevidi::test
