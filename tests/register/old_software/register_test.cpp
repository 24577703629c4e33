/*
 * Exercises the numbering, saving, deleting and upgrading of software titles and their items, and
 * reads the tables back to see what was stored. The last two tests go below the records: one makes
 * file operations fail in the middle of a save, the other cuts the item table back to fewer
 * fields.
 */
#include "register/old_software/register.h"

#include "records/installation.h"
#include "records/structure.h"
#include "register/movable/small_register.h"
#include "support/driver.h"

namespace vurevidi::old_software {
namespace {

using movable::linesOf;
using testing::ElementsAre;

class Register : public testing::Test, public test::Driver {
protected:
    void addItem(const Text& title, const Text& serial) {
        softwareItems(root).append({.編號 = title, .序 = serial, .使用單位 = "教務處"});
    }
};

TEST_F(Register, NumbersFollowTheHighestAndLeaveGaps) {
    EXPECT_EQ(nextTitleNumber(softwareTitles(root)), "0001");
    // Stored out of order, so that the next number has to come from the highest, 0007, and not
    // from the last row or the count. The gap from 0003 to 0006 stays open.
    for (const char* number : {"0001", "0007", "0002"})
        softwareTitles(root).append({.編號 = number, .名稱 = "甲"});
    EXPECT_EQ(nextTitleNumber(softwareTitles(root)), "0008");

    EXPECT_EQ(nextSerial(softwareItems(root), "0001"), "0001");
    for (const char* serial : {"0001", "0002", "0003"}) addItem("0001", serial);
    addItem("0007", "0009");
    // Deleting the highest serial frees it: 0003 is given out again. The 0009 of the other title
    // has no influence on this.
    deleteItem(root, "0001", "0003");
    EXPECT_EQ(nextSerial(softwareItems(root), "0001"), "0003");
    EXPECT_EQ(nextSerial(softwareItems(root), "0007"), "0010");
}

TEST_F(Register, SavingAgainUpdatesAndKeepsWhatTheAmortisationGave) {
    const SoftwareTitle title{.編號 = "0001", .名稱 = "排課系統"};
    saveTitle(root, title);
    saveTitle(root, {.編號 = "0001", .名稱 = "排課系統 2"});
    EXPECT_THAT(linesOf(softwareTitles(root), {"編號", "名稱"}), ElementsAre("0001|排課系統 2"));

    // The item names no using unit and no user; both are filled in from the custodian's side, as
    // 總務處 and 林 in the stored row show.
    const SoftwareItem item =
        savableItem(title, {.序 = "0001", .數量 = 1, .保管人 = "林", .保管單位 = "總務處"}).value();
    saveItem(root, title, item);
    // Written behind the back of item, whose copy still has both fields blank. Saving that copy
    // again must not blank them in the table.
    softwareItems(root).update(0, [](SoftwareItem& stored) {
        stored.源 = "市有";
        stored.攤 = 3;
    });
    SoftwareItem changed = item;
    changed.數量 = 2;
    saveItem(root, title, changed);
    EXPECT_THAT(linesOf(softwareItems(root), {"編號", "序", "數量", "使用單位", "使用人", "源", "攤"}),
                ElementsAre("0001|0001|2|總務處|林|市有|3"));

    // Refused for want of any unit, and the next one because its title has a number but no name.
    EXPECT_FALSE(savableItem(title, {.序 = "0002", .保管人 = "林"}));
    EXPECT_FALSE(savableItem({.編號 = "0002"}, {.序 = "0001", .使用單位 = "教務處"}));
}

TEST_F(Register, DeletingATitleDeletesItsItems) {
    for (const char* number : {"0001", "0002"}) softwareTitles(root).append({.編號 = number, .名稱 = "甲"});
    // Both items have the serial 0001, so the deletion must go by the title number as well.
    addItem("0001", "0001");
    addItem("0002", "0001");
    deleteTitle(root, "0001");
    EXPECT_THAT(linesOf(softwareTitles(root), {"編號"}), ElementsAre("0002"));
    EXPECT_THAT(linesOf(softwareItems(root), {"編號", "序"}), ElementsAre("0002|0001"));
}

TEST_F(Register, AnItemAndTheTitleSavedWithItAreWrittenTogetherOrNotAtAll) {
    const SoftwareTitle title{.編號 = "0001", .名稱 = "排課系統"};
    const SoftwareItem item{.編號 = "0001", .序 = "0001", .使用單位 = "教務處"};
    const auto before = test::filesBelow(root.pathOf("dbf"));
    // Each round lets one more file operation succeed before the fault, so the save is broken off
    // at every step in turn until it gets through.
    for (int operations = 0;; ++operations) {
        files.failAfter(operations, test::FailingFiles::Fault::Once);
        try {
            saveItem(root, title, item);
            break;
        } catch (const Error&) {
            // Healed first, so that the checks read the files undisturbed.
            files.heal();
            ASSERT_TRUE(test::filesBelow(root.pathOf("dbf")) == before) << operations;
            ASSERT_EQ(softwareTitles(root).size() + softwareItems(root).size(), 0U) << operations;
        }
    }
    files.heal();
    EXPECT_EQ(softwareTitles(root).size() + softwareItems(root).size(), 2U);
}

TEST_F(Register, OpeningTheScreenGivesTheShippedItemsTheirCustodiansUnit) {
    // The table is cut to its first twenty fields; the upgrade adds 保管單位 as the twenty-first, and
    // a second call adds nothing.
    const FieldSpecs shipped(fieldsOf<SoftwareItem>().begin(), fieldsOf<SoftwareItem>().begin() + 20);
    rebuild(root, softwareItems.path, shipped);
    upgradeOldSchemeItems(root);
    EXPECT_EQ(root.fieldsOf(softwareItems.path).back().name, "保管單位");
    EXPECT_EQ(root.fieldsOf(softwareItems.path).size(), 21U);
    // The login adds the rest, and the screen leaves the table alone from then on.
    upgradeOldSchemeItems(root);
    EXPECT_EQ(root.fieldsOf(softwareItems.path).size(), 21U);
}

}  // namespace
}  // namespace vurevidi::old_software
