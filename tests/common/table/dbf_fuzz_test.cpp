#include "common/table/table.h"
#include "item.h"
#include "support/fuzzing.h"

namespace vurevidi::test {
namespace {

const Item desk{"書桌", "總務處", 1234.5_dec, 3, Date::roc(114, 12, 31), true, "第一行\r\n第二行"};

/// Reads every cell, restructures, changes and packs, and reads back what that wrote.
void workThrough(const FuzzInput& input) {
    Dbf table = Dbf::parse("d1/a7", input.at(0), input.size() > 1 ? std::optional(input[1]) : std::nullopt);
    for (std::size_t record = 0; record < table.size(); ++record) {
        for (std::size_t field = 0; field < table.fields().size(); ++field) table.get(record, field);
    }
    rowsOf<Item>(table);
    table.widen(fieldsOf<Item>());
    table.appendByName(table.rows(Marked::Shown));
    if (table.size() > 0) {
        table.setMarked(0, true);
        table.set(table.size() - 1, "memo", "新的備註");
    }
    table.pack();
    table.takeUnsaved(Date::roc(115, 1, 2));

    const MemoFile* memo = table.memoFile();
    try {
        const Dbf again =
            Dbf::parse("d1/a7", table.tableBytes(), memo ? std::optional(memo->bytes()) : std::nullopt);
        EXPECT_EQ(again.size(), table.size());
    } catch (const Error& error) {
        ADD_FAILURE() << "What was written reads as damaged: " << error.what();
    }
}

TEST(Fuzz, TablesWithMemos) {
    const Dbf ours("d1/a7", std::vector{desk, Item{"椅子"}, Item{"", "", -0.5_dec, 0, {}, false, "許功蓋"}});
    // The kept inputs add tables that other programs wrote: nullable and counting fields, ten-digit memo
    // blocks.
    const FuzzOutcome outcome =
        fuzz("dbf", {{ours.tableBytes(), ours.memoFile()->bytes()}}, "d1/a7.", workThrough);
    EXPECT_GT(outcome.taken, 0);
}

}  // namespace
}  // namespace vurevidi::test
