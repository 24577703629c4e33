#include "common/table/table.h"
#include "item.h"
#include "support/failing_files.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

using Fault = FailingFiles::Fault;
using State = std::vector<std::vector<Item>>;

const Item first{"甲", "", 1, 1, {}, false, "舊的備註"}, second{"乙"};
const Item changed{"甲", "總務處", 2, 1, {}, false, "新的備註"};
const State oldState{{first, second}, {first, second}, {first, second}, {}};
const State newState{{changed, second, first}, {second}, {changed}, {second}};

void setUp(const Path& folder) {
    FailingFiles quick;
    DataRoot root(folder, quick);
    for (const char* name : {"d1/patched", "d1/packed", "dbf/replaced"}) {
        root.replaceTable(name, std::vector{first, second});
    }
}

/// One action that patches a table and its memo, packs another, replaces a third and creates a fourth.
void act(DataRoot& root) {
    Transaction transaction(root);
    root.open<Item>("d1/patched").replace(0, changed);
    root.open<Item>("d1/patched").append(first);
    root.open<Item>("d1/packed").remove(0);
    root.replaceTable("dbf/replaced", std::vector{changed});
    root.replaceTable("old/created", std::vector{second});
    transaction.commit();
}

State stateOf(DataRoot& root) {
    State state;
    for (const char* name : {"d1/patched", "d1/packed", "dbf/replaced", "old/created"}) {
        state.push_back(root.hasTable(name) ? root.open<Item>(name).rows() : std::vector<Item>());
    }
    return state;
}

/// Whether the action reported success.
bool tryToAct(DataRoot& root) {
    try {
        act(root);
        return true;
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(".dbf"));
        return false;
    }
}

TEST(Transactions, AFailureAtAnyOperationLeavesTheOldStateOrTheNewAndSaysWhich) {
    for (int operation = 0;; ++operation) {
        SCOPED_TRACE(operation);
        ScratchFolder folder;
        setUp(folder.path());
        FailingFiles files;
        DataRoot root(folder.path(), files);
        files.failAfter(operation, Fault::Once);
        const bool done = tryToAct(root);
        EXPECT_EQ(stateOf(root), done ? newState : oldState);
        root.closeAll();
        EXPECT_EQ(stateOf(root), done ? newState : oldState);
        if (!files.hasStruck()) {
            EXPECT_TRUE(done && operation > 20);
            break;
        }
        if (!done) act(root);
        EXPECT_EQ(stateOf(root), newState);
    }
}

TEST(Transactions, ACutAtAnyOperationIsUndoneEvenWhenTheUndoingIsCutToo) {
    for (int operation = 0, cut = true; cut; ++operation) {
        for (int recovery = 0, cutAgain = true; cutAgain; ++recovery) {
            SCOPED_TRACE(std::to_string(operation) + ", " + std::to_string(recovery));
            ScratchFolder folder;
            setUp(folder.path());
            FailingFiles files;
            bool done = false;
            {
                DataRoot root(folder.path(), files);
                files.failAfter(operation, Fault::CutOff);
                done = tryToAct(root);
                cut = files.hasStruck();
            }
            files.failAfter(recovery, Fault::CutOff);
            try {
                DataRoot interrupted(folder.path(), files);
            } catch (const Error&) {
            }
            cutAgain = files.hasStruck();
            files.heal();
            DataRoot root(folder.path(), files);
            ASSERT_EQ(stateOf(root), done ? newState : oldState);
        }
    }
}

TEST(Transactions, AnInnerOneJoinsTheOuter) {
    ScratchFolder folder;
    setUp(folder.path());
    const auto before = filesBelow(folder.path());
    DataRoot root(folder.path());
    {
        Transaction outer(root);
        act(root);
        EXPECT_EQ(stateOf(root), newState);
        { Transaction abandoned(root); }
        EXPECT_THROW(outer.commit(), Error);
    }
    EXPECT_EQ(stateOf(root), oldState);
    EXPECT_EQ(filesBelow(folder.path()), before);
}

TEST(Transactions, ATableRestoredAsBytesCanBeChangedBeforeTheCommit) {
    ScratchFolder folder;
    setUp(folder.path());
    DataRoot root(folder.path());
    const Dbf archived("x", RowSet::of(changed));
    Transaction transaction(root);
    root.replaceFile("d1\\PATCHED.DBF", archived.tableBytes());
    root.replaceFile("d1\\PATCHED.FPT", archived.memoFile()->bytes());
    root.open<Item>("d1/patched").append(second);
    transaction.commit();
    root.closeAll();
    EXPECT_THAT(root.open<Item>("d1/patched").rows(), testing::ElementsAre(changed, second));
}

TEST(Transactions, OnlyOneHoldsADataRoot) {
    ScratchFolder folder;
    {
        DataRoot root(folder.path());
        EXPECT_THAT([&] { DataRoot again(folder.path()); }, failsWith("另一個 vurevidi"));
    }
    EXPECT_NO_THROW(DataRoot{folder.path()});
}

}  // namespace
}  // namespace vurevidi::test
