/*
 * Sends sample asset numbers through balanceCategoryOf and compares the text that balanceKey gives
 * for the resulting category. Each number in the table goes through twice, without a selection and
 * with finerCategories, so one row shows whether the finer selection changes the key.
 */
#include "depreciation/engine/category.h"

#include "support/scratch.h"

namespace vurevidi::depreciation {
namespace {

TEST(Category, KeysWithAndWithoutTheFinerCategories) {
    // Each row holds a number, its key without a selection and its key with finerCategories. A key
    // need not be a prefix of its number: 201010101 and 201059901 both give 20103. 314010103 gives
    // 3 or 314, depending on the selection.
    const std::array<Text, 3> cases[] = {{"101010101", "1", "1"},
                                         {"111010101", "111", "111"},
                                         {"201010101", "20103", "20103"},
                                         {"201059901", "20103", "20103"},
                                         {"201060101", "20106", "20106"},
                                         {"201070101", "2", "2"},
                                         {"202010101", "2", "2"},
                                         {"301010101", "3", "3"},
                                         {"314010103", "3", "314"},
                                         {"402010101", "40201", "40201"},
                                         {"403020101", "40302", "40302"},
                                         {"401070101", "40107", "40107"},
                                         {"405010101", "4", "4"},
                                         {"401070501", "40107", "4010705"},
                                         {"503010101", "503", "503"},
                                         {"504010101", "5", "504"},
                                         {"501010603A", "5", "5"},
                                         {"601010101", "6", "6"},
                                         {"801010101", "8", "8"},
                                         {"901010101", "9", "9"},
                                         {"701", "", ""},
                                         {"", "", ""}};
    for (const auto& [number, plain, finer] : cases) {
        EXPECT_EQ(balanceKey(balanceCategoryOf(number)), plain) << number.utf8();
        EXPECT_EQ(balanceKey(balanceCategoryOf(number, finerCategories)), finer) << number.utf8();
    }
    // Selecting one finer category does not bring in the others: with Computers alone, 504010101
    // falls under OtherMiscellaneous, although finerCategories gives it the key 504.
    EXPECT_EQ(balanceCategoryOf("504010101", Category::Computers), Category::OtherMiscellaneous);
}

}  // namespace
}  // namespace vurevidi::depreciation
