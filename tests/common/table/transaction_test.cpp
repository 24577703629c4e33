/*
 * Drives a DataRoot through transactions while its file operations fail or are cut off, and checks
 * that the tables come out wholly old or wholly new. act() and actSettingAside() make the same
 * change in two ways to the tables of setUp(), and stateOf() reads the result for comparison with
 * oldState or newState. The fault loops move the fault one operation further until a round ends
 * without it. cutMidway() leaves a half-done save with its journal, from which most tests of
 * recovery start. Others cover nested transactions, tables set aside, block digests and how many
 * bytes a save reads.
 */
#include <chrono>

#include "common/table/bytes.h"
#include "common/table/table.h"
#include "item.h"
#include "support/failing_files.h"
#include "support/fuzzing.h"
#include "support/scratch.h"

namespace vurevidi::test {
namespace {

using Fault = FailingFiles::Fault;
using State = std::vector<std::vector<Item>>;

// changed keeps the name and 數量 of first and differs in 原保管單位, 單價 and the memo, so replacing one
// by the other touches both the record and the memo file.
const Item first{"甲", "", 1, 1, {}, false, "舊的備註"}, second{"乙"};
const Item changed{"甲", "總務處", 2, 1, {}, false, "新的備註"};
// The tables stand in the order patched, packed, replaced, created. The empty last entry of
// oldState means a table that does not exist; stateOf() gives no rows for such a one too.
const State oldState{{first, second}, {first, second}, {first, second}, {}};
const State newState{{changed, second, first}, {second}, {changed}, {second}};

// old/created is left out, since the actions are to create it. The root is gone when this returns,
// which frees the folder for the root of the test.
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

/// The same action, with each table let go as soon as it has changed, and one of them changed again after.
void actSettingAside(DataRoot& root) {
    Transaction transaction(root);
    root.open<Item>("d1/patched").replace(0, changed);
    root.setAside("d1/patched");
    root.open<Item>("d1/packed").remove(0);
    root.setAside("d1/packed");
    // patched was set aside with row 0 already replaced, so this open() must read that waiting
    // version. The files in place still hold the old row, and starting from them would lose the
    // change.
    root.open<Item>("d1/patched").append(first);
    root.setAside("d1/patched");
    root.replaceTable("dbf/replaced", std::vector{changed});
    root.setAside("dbf/replaced");
    root.replaceTable("old/created", std::vector{second});
    transaction.commit();
}

using Action = void (*)(DataRoot&);

State stateOf(DataRoot& root) {
    State state;
    for (const char* name : {"d1/patched", "d1/packed", "dbf/replaced", "old/created"}) {
        state.push_back(root.hasTable(name) ? root.open<Item>(name).rows() : std::vector<Item>());
    }
    return state;
}

/// Whether the action reported success.
bool tryToAct(DataRoot& root, Action action = act) {
    // An Error counts as a plain failure, but its message has to name a table file. Another kind
    // of exception passes through and fails the test.
    try {
        action(root);
        return true;
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(".dbf"));
        return false;
    }
}

TEST(Transactions, AFailureAtAnyOperationLeavesTheOldStateOrTheNewAndSaysWhich) {
    for (const Action action : {act, actSettingAside}) {
        // The failing operation moves one further each round, until a round ends with no fault
        // struck. setUp() uses files of its own and the root is open before failAfter(), so the
        // count starts with the action.
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(operation);
            ScratchFolder folder;
            setUp(folder.path());
            FailingFiles files;
            DataRoot root(folder.path(), files);
            files.failAfter(operation, Fault::Once);
            const bool done = tryToAct(root, action);
            // What the action reported must agree with the tables here and again after closeAll(),
            // when they come from the disk. A failure reported for a change that was saved would
            // be as wrong as the reverse.
            EXPECT_EQ(stateOf(root), done ? newState : oldState);
            root.closeAll();
            EXPECT_EQ(stateOf(root), done ? newState : oldState);
            if (!files.hasStruck()) {
                // With no fault struck the action must have succeeded. The bound of 20 catches a
                // loop that ends too early, as it would if the operations did not pass through
                // files.
                EXPECT_TRUE(done && operation > 20);
                break;
            }
            // A failed action must be repeatable on the same root. After a success it is not
            // repeated, since it would append first a second time.
            if (!done) action(root);
            EXPECT_EQ(stateOf(root), newState);
        }
    }
}

TEST(Transactions, ACommitMovesItsStagedFilesIntoPlaceAndLeavesNoStagingFolder) {
    // A start that may not write could not remove it.
    ScratchFolder folder;
    setUp(folder.path());
    DataRoot root(folder.path());
    actSettingAside(root);
    EXPECT_FALSE(std::filesystem::exists(root.pathOf(DataRoot::stagingFolder)));
    root.closeAll();
    EXPECT_EQ(stateOf(root), newState);
}

TEST(Transactions, ACutAtAnyOperationIsUndoneEvenWhenTheUndoingIsCutToo) {
    for (const Action action : {act, actSettingAside}) {
        for (int operation = 0, cut = true; cut; ++operation) {
            // The outer loop cuts the action and this one the start that undoes it. Folder and
            // action are made anew for each pair, because an undoing that got part of the way
            // changes what the next would meet.
            for (int recovery = 0, cutAgain = true; cutAgain; ++recovery) {
                SCOPED_TRACE(std::to_string(operation) + ", " + std::to_string(recovery));
                ScratchFolder folder;
                setUp(folder.path());
                FailingFiles files;
                bool done = false;
                {
                    // The block ends this root before the next one opens, as a folder takes one
                    // root at a time.
                    DataRoot root(folder.path(), files);
                    files.failAfter(operation, Fault::CutOff);
                    done = tryToAct(root, action);
                    cut = files.hasStruck();
                }
                files.failAfter(recovery, Fault::CutOff);
                try {
                    DataRoot interrupted(folder.path(), files);
                } catch (const Error&) {
                }
                cutAgain = files.hasStruck();
                files.heal();
                // The third start meets no fault and has to finish whatever the cut action and the
                // cut undoing left behind.
                DataRoot root(folder.path(), files);
                ASSERT_EQ(stateOf(root), done ? newState : oldState);
            }
        }
    }
}

TEST(Transactions, ACopyOfATableIsSavedWithItWholeOrNotAtAll) {
    const std::vector<Item> before{first, second}, source{changed, second};
    for (int operation = 0, cut = true; cut; ++operation) {
        SCOPED_TRACE(operation);
        ScratchFolder folder;
        {
            DataRoot root(folder.path());
            root.replaceTable("old/source", std::vector{first});
            root.replaceTable("old/copy", before);
        }
        FailingFiles files;
        bool done = false;
        {
            DataRoot root(folder.path(), files);
            files.failAfter(operation, Fault::CutOff);
            try {
                Transaction transaction(root);
                root.replaceTable("old/source", std::vector{changed});
                root.replaceTableAsCopy("old/copy", "old/source");
                // The copy takes the table as it stands at the commit.
                root.open<Item>("old/source").append(second);
                transaction.commit();
                done = true;
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(".dbf"));
            }
            cut = files.hasStruck();
        }
        files.heal();
        DataRoot root(folder.path(), files);
        EXPECT_EQ(root.recoveryNotice(), "");
        // Both tables must have moved together. A new source beside an old copy, or the reverse,
        // would mean that the commit saved them apart.
        ASSERT_EQ(root.open<Item>("old/source").rows(), done ? source : std::vector{first});
        ASSERT_EQ(root.open<Item>("old/copy").rows(), done ? source : before);
        if (!done) continue;
        for (const char* ending : {".dbf", ".fpt"}) {
            // Equal rows could still be stored differently, so the files of the copy are compared
            // byte for byte.
            EXPECT_EQ(disk().read(folder / (std::string("old/copy") + ending)),
                      disk().read(folder / (std::string("old/source") + ending)));
        }
    }
}

TEST(Digests, ALargeFileHashedOnThreadsHasTheDigestsTakenWhileItWasWritten) {
    // 200 blocks and a part: four stretches of hashing, the last one short.
    std::string contents(200 * BlockDigests::blockSize + 12'345, '\0');
    for (std::size_t at = 0; at < contents.size(); ++at) contents[at] = char(at * 131 % 251);
    BlockDigester written;
    for (std::size_t at = 0; at < contents.size(); at += 100'000) written.add(contents.substr(at, 100'000));
    const BlockDigests whole = BlockDigests::of(contents), streamed = written.finish();
    EXPECT_EQ(whole.size, contents.size());
    EXPECT_EQ(whole.blocks, streamed.blocks);
    // 200 full blocks and one of 12,345 bytes make 201. The pieces of 100,000 bytes given to add()
    // must not show in the result, which depends on the contents alone.
    EXPECT_EQ(whole.blocks.size(), 201u);
    EXPECT_EQ(whole.blocks[137], digestOf(std::string_view(contents).substr(137 * BlockDigests::blockSize,
                                                                            BlockDigests::blockSize)));
}

TEST(Transactions, ACopyReadsAsItsTableStandsAndGoesWithARollBack) {
    ScratchFolder folder;
    DataRoot root(folder.path());
    {
        Transaction transaction(root);
        root.replaceTable("old/source", std::vector{changed});
        root.replaceTableAsCopy("old/copy", "old/source");
        EXPECT_TRUE(root.hasTable("old/copy"));
        EXPECT_EQ(root.open<Item>("old/copy").rows(), std::vector{changed});
        // A copy may not be the source of a further copy; the word looked for in the message means
        // copy.
        EXPECT_THAT([&] { root.replaceTableAsCopy("old/again", "old/copy"); }, failsWith("複本"));
    }
    EXPECT_FALSE(root.hasTable("old/copy"));
    EXPECT_FALSE(root.hasTable("old/again"));
    EXPECT_FALSE(disk().exists(folder / "old/copy.dbf"));
    EXPECT_FALSE(disk().exists(folder / "old/source.dbf"));
}

TEST(Transactions, AnInnerOneJoinsTheOuter) {
    ScratchFolder folder;
    setUp(folder.path());
    const auto before = filesBelow(folder.path());
    DataRoot root(folder.path());
    {
        Transaction outer(root);
        // act() opens and commits a transaction of its own, but inside outer that commit settles
        // nothing yet. The new state can be read, while outer still decides about the files.
        act(root);
        EXPECT_EQ(stateOf(root), newState);
        { Transaction abandoned(root); }
        // The inner transaction just before ended without a commit, and that spoils the whole.
        // outer may not save a part, so its commit must throw and all of act() is undone.
        EXPECT_THROW(outer.commit(), Error);
    }
    EXPECT_EQ(stateOf(root), oldState);
    EXPECT_EQ(filesBelow(folder.path()), before);
}

TEST(Transactions, ATableSetAsideIsReadAgainAsItStandsAndTheDiskWaitsForTheCommit) {
    ScratchFolder folder;
    setUp(folder.path());
    const auto before = filesBelow(folder.path() / "d1");
    DataRoot root(folder.path());
    {
        Transaction transaction(root);
        root.change("d1/patched", [](Dbf& table) { table.addMissing({FieldSpec::text("附註", 8)}); });
        root.open<Item>("d1/patched").replace(0, changed);
        root.setAside("d1/patched");
        // The change waits outside d1, so the folder of the table is compared and not the whole
        // root.
        EXPECT_TRUE(filesBelow(folder.path() / "d1") == before);
        // The fields must come from the waiting version. The header still in d1 does not have 附註
        // yet.
        EXPECT_TRUE(findField(root.fieldsOf("d1/patched"), "附註"));
        EXPECT_THAT(root.open<Item>("d1/patched").rows(), testing::ElementsAre(changed, second));
    }
    EXPECT_THAT(root.open<Item>("d1/patched").rows(), testing::ElementsAre(first, second));
    EXPECT_FALSE(findField(root.fieldsOf("d1/patched"), "附註"));
    EXPECT_TRUE(filesBelow(folder.path() / "d1") == before);
}

TEST(Transactions, FieldsAreReadFromTheHeaderAlone) {
    ScratchFolder folder;
    setUp(folder.path());
    // Records cut off: the table as a whole is damaged, but its header is sound.
    const Path file = folder.path() / "d1/packed.dbf";
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);
    DataRoot root(folder.path());
    // Both tables were written from Item, so the fields of the undamaged one serve as the expected
    // answer.
    EXPECT_TRUE(root.fieldsOf("d1/packed") == root.read("d1/patched").fields());
    EXPECT_THROW(root.read("d1/packed"), Error);
    EXPECT_THROW(root.fieldsOf("d1/missing"), Error);
}

TEST(Transactions, ATableRestoredAsBytesCanBeChangedBeforeTheCommit) {
    ScratchFolder folder;
    setUp(folder.path());
    DataRoot root(folder.path());
    const Dbf archived("x", RowSet::of(changed));
    Transaction transaction(root);
    // The records point into their memo file, so both files are replaced before the table is
    // opened. The archive was made under another name, and the path is spelled in capitals with a
    // backslash; neither may matter.
    root.replaceFile("d1\\PATCHED.DBF", archived.tableBytes());
    root.replaceFile("d1\\PATCHED.FPT", archived.memoFile()->bytes());
    root.open<Item>("d1/patched").append(second);
    transaction.commit();
    root.closeAll();
    EXPECT_THAT(root.open<Item>("d1/patched").rows(), testing::ElementsAre(changed, second));
}

TEST(Transactions, ACutInALaterSaveOfLargeTablesIsUndone) {
    // Tables of many blocks, whose digests the first save keeps for the second.
    const std::vector<Item> many(25'000, second);
    std::vector<Item> saved = many, fewer(many.begin() + 1, many.end());
    saved[10'000] = changed;
    saved.push_back(first);
    for (int operation = 0, cut = true; cut; ++operation) {
        SCOPED_TRACE(operation);
        ScratchFolder folder;
        FailingFiles files;
        bool done = true;
        {
            DataRoot root(folder.path(), files);
            root.replaceTable("d1/big", many);
            root.replaceTable("dbf/copy", many);
            // This name hides the row called first for the rest of the block, which is why the
            // append below takes the same row from saved.back().
            Transaction first(root);
            root.open<Item>("d1/big").replace(10'000, changed);
            root.open<Item>("d1/big").append(saved.back());
            first.commit();

            // Set after the first save, so the faults fall into the second one alone.
            files.failAfter(operation, Fault::CutOff);
            try {
                Transaction later(root);
                root.open<Item>("d1/big").replace(20'000, changed);
                root.open<Item>("d1/big").append(second);
                root.replaceTable("dbf/copy", fewer);
                later.commit();
            } catch (const Error&) {
                done = false;
            }
            cut = files.hasStruck();
        }
        files.heal();
        DataRoot root(folder.path(), files);
        EXPECT_EQ(root.recoveryNotice(), "");
        std::vector<Item> expected = saved;
        if (done) {
            expected[20'000] = changed;
            expected.push_back(second);
        }
        ASSERT_EQ(root.open<Item>("d1/big").rows(), expected);
        ASSERT_EQ(root.open<Item>("dbf/copy").rows(), done ? fewer : many);
    }
}

/// Cuts the action off once the journal is on the disk and a table is half written, as a crash would.
void cutMidway(const Path& folder) {
    // Tries one operation after another until a cut leaves both signs: the journal exists and
    // patched.dbf differs from what setUp() wrote. The folder is made anew each time, so nothing
    // of an earlier cut remains. dbf/replaced is then still untouched, and the tests that call
    // this rely on it.
    for (int operation = 0;; ++operation) {
        std::filesystem::remove_all(folder);
        disk().makeFolder(folder);
        setUp(folder);
        const std::string before = disk().read(folder / "d1/patched.dbf");
        FailingFiles files;
        {
            DataRoot root(folder, files);
            files.failAfter(operation, Fault::CutOff);
            tryToAct(root);
        }
        // Without this the loop would run forever if the whole action went through and no cut had
        // left the wanted state.
        ASSERT_TRUE(files.hasStruck());
        if (disk().exists(folder / "vurevidi.journal") && disk().read(folder / "d1/patched.dbf") != before)
            return;
    }
}

// A name stands in the journal behind its length, written in eight bytes with the lowest first:
// d1/patched.dbf has 14 in front.
std::string counted(const std::string& text) {
    return bytes::little(text.size(), 8) + text;
}

/// The journal with one file's name changed, and whole again.
std::string renamed(std::string journal, const std::string& from, const std::string& to) {
    // Takes off the closing digest, which is made again at the end. Otherwise the journal would be
    // refused as damaged before its names were looked at. The search includes the length in front
    // of the name, so it cannot hit the tail of a longer name, and the new name brings its own
    // length.
    journal.resize(journal.size() - digestOf("").size());
    const std::size_t at = journal.find(counted(from));
    EXPECT_NE(at, std::string::npos) << from;
    journal.replace(at, counted(from).size(), counted(to));
    return journal + digestOf(journal);
}

std::map<std::string, std::string> filesBelowBut(const Path& folder, const std::string& left) {
    std::map<std::string, std::string> files = filesBelow(folder);
    // A name that is not in the map erases nothing, so an empty one gives the full listing.
    files.erase(left);
    return files;
}

TEST(Transactions, AJournalDoesNotReachOutsideItsFolder) {
    ScratchFolder scratch;
    const Path folder = scratch / "root";
    cutMidway(folder);
    // Outside lie copies of the half-written table, which a play-back would find in the state it expects.
    for (const char* name : {"patched.dbf", "patched.fpt"}) {
        std::filesystem::copy_file(folder / "d1" / name, scratch / name);
    }
    const auto outside = filesBelowBut(scratch.path(), "");
    const Path journal = folder / "vurevidi.journal";
    const std::string absolute = (scratch / "patched.fpt").string();
    // One name leads out of the folder by its parent and the other by an absolute path, so both
    // ways are tried on one journal.
    disk().write(journal, renamed(renamed(disk().read(journal), "d1/patched.dbf", "../patched.dbf"),
                                  "d1/patched.fpt", absolute));

    DataRoot root(folder);
    for (const auto& [name, bytes] : outside) {
        // Files below the root may change, as the play-back restores them; those beside it may
        // not.
        if (name.starts_with("root/")) continue;
        EXPECT_EQ(filesBelow(scratch.path()).at(name), bytes) << name;
    }
    EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("「../patched.dbf」不在這個資料夾裡"));
    EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("「" + absolute + "」不在這個資料夾裡"));
    // What lies below the root is played back.
    EXPECT_EQ(root.open<Item>("dbf/replaced").rows(), oldState[2]);
}

TEST(Transactions, AStaleJournalLeavesTablesCopiedInSinceAsTheyAre) {
    const Item other{"丙"};
    // The save replaced row 0 and appended one. The copies therefore differ from both of its
    // states in a place it wrote, in a place it left alone, and in length.
    const std::vector<std::pair<const char*, std::vector<Item>>> copies{
        {"another row where the save wrote", {other, second}},
        {"another row where it did not", {first, other}},
        {"a row fewer", {first}},
    };
    for (const auto& [what, rows] : copies) {
        SCOPED_TRACE(what);
        ScratchFolder scratch;
        cutMidway(scratch / "root");
        disk().makeFolder(scratch / "elsewhere");
        DataRoot(scratch / "elsewhere").replaceTable("d1/patched", rows);
        for (const char* name : {"patched.dbf", "patched.fpt"}) {
            std::filesystem::copy_file(scratch / "elsewhere/d1" / name, scratch / "root/d1" / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const auto copied = filesBelow(scratch / "elsewhere/d1");

        DataRoot root(scratch / "root");
        for (const auto& [name, bytes] : copied) EXPECT_EQ(disk().read(scratch / "root/d1" / name), bytes);
        EXPECT_THAT(root.recoveryNotice(),
                    testing::HasSubstr("「d1/patched.dbf」已不是那次存檔前後的內容，可能是後來複製進來的"));
        EXPECT_EQ(root.open<Item>("dbf/replaced").rows(), oldState[2]);
        EXPECT_TRUE(disk().exists(scratch / "root/vurevidi.journal.refused"));
        // The refused journal is out of the way of the next save.
        act(root);
        EXPECT_EQ(root.open<Item>("dbf/replaced").rows(), newState[2]);
    }
}

TEST(Transactions, AStaleJournalLeavesATableReplacedSinceAsItIs) {
    // The save would have replaced this table whole, and had not come to it yet.
    ScratchFolder scratch;
    cutMidway(scratch / "root");
    disk().makeFolder(scratch / "elsewhere");
    DataRoot(scratch / "elsewhere").replaceTable("dbf/replaced", std::vector{second, changed});
    for (const char* name : {"replaced.dbf", "replaced.fpt"}) {
        std::filesystem::copy_file(scratch / "elsewhere/dbf" / name, scratch / "root/dbf" / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    DataRoot root(scratch / "root");
    EXPECT_THAT(root.recoveryNotice(),
                testing::HasSubstr("「dbf/replaced.dbf」已不是那次存檔前後的內容，可能是後來複製進來的"));
    EXPECT_EQ(root.open<Item>("dbf/replaced").rows(), (std::vector{second, changed}));
    // The journal is refused for one table and still undoes the half-written one, so each table is
    // judged by itself.
    EXPECT_EQ(root.open<Item>("d1/patched").rows(), oldState[0]);
}

/// Counts the bytes read of each file, by name.
class CountingFiles : public FailingFiles {
public:
    // The base does the reading, so faults still apply, and what is counted is the bytes that came
    // back, not those asked for. Files with the same name in different folders share one sum.
    std::string readAt(const Path& file, std::uint64_t offset, std::size_t count) override {
        std::string bytes = FailingFiles::readAt(file, offset, count);
        read[file.filename().string()] += bytes.size();
        return bytes;
    }
    std::map<std::string, std::uint64_t> read;
};

TEST(Transactions, NoFileIsReadOnlyToBeHashed) {
    ScratchFolder folder;
    setUp(folder.path());
    // A new start knows no digests yet.
    CountingFiles files;
    DataRoot root(folder.path(), files);
    {
        Transaction transaction(root);
        root.replaceTable("dbf/replaced", std::vector{changed});
        root.replaceTable("old/created", std::vector{second});
        root.setAside("old/created");
        transaction.commit();
    }
    // Even a read of no bytes would leave an entry, so an empty map means that the commit called
    // readAt() for no file.
    EXPECT_EQ(files.read, (std::map<std::string, std::uint64_t>{}));
    EXPECT_EQ(root.open<Item>("dbf/replaced").rows(), std::vector{changed});
    EXPECT_EQ(root.open<Item>("old/created").rows(), std::vector{second});
}

TEST(Transactions, TheMemoryOfATableSetAsideIsLetGoWhenTheTransactionEndsOrAllIsClosed) {
    ScratchFolder folder;
    DataRoot root(folder.path());
    const std::vector<Item> many(2'000, second);
    // A string that holds nothing keeps only its own few bytes.
    const auto heldAsSpare = [&] { return root.spareBuffer().capacity() > 1000; };
    const auto setAside = [&](bool commits) {
        Transaction transaction(root);
        root.replaceTable("old/big", many);
        root.setAside("old/big");
        if (commits) transaction.commit();
    };
    for (const bool commits : {true, false}) {
        setAside(commits);
        EXPECT_FALSE(heldAsSpare()) << (commits ? "committed" : "abandoned");
    }
    {
        Transaction transaction(root);
        root.replaceTable("old/big", many);
        root.setAside("old/big");
        // The transaction is still running here, so closing alone has to give the memory back,
        // without waiting for the commit or the roll-back.
        root.closeAll();
        EXPECT_FALSE(heldAsSpare()) << "closed";
        // Within the transaction the memory is handed on.
        root.replaceTable("old/big", many);
        root.setAside("old/big");
        EXPECT_TRUE(heldAsSpare());
        transaction.commit();
    }
}

TEST(Transactions, TheFirstSaveOfALargeTableReadsOnlyTheBlocksItPatches) {
    ScratchFolder folder;
    const std::vector<Item> many(25'000, second);
    DataRoot(folder.path()).replaceTable("d1/big", many);
    const std::uint64_t size = disk().size(folder / "d1/big.dbf");
    // The limit below is five blocks, so the file must be much larger for it to prove anything.
    ASSERT_GT(size, 10 * BlockDigests::blockSize);

    CountingFiles files;
    DataRoot root(folder.path(), files);
    Table<Item>& big = root.open<Item>("d1/big");
    EXPECT_EQ(big.size(), many.size());
    // Loading the table read it from the disk; the count starts again so that it covers the save
    // alone.
    files.read.clear();
    big.replace(20'000, changed);
    // The blocks of the header and of the record, each read for the digest before and after, and the bytes
    // that the patches replace: nowhere near the whole file.
    EXPECT_LE(files.read["big.dbf"], 5 * BlockDigests::blockSize);
    root.closeAll();
    EXPECT_EQ(root.open<Item>("d1/big")[20'000], changed);

    // A table changed behind the program's back is hashed anew.
    std::filesystem::copy_file(folder / "d1/big.dbf", folder / "d1/big.copy");
    // The bytes stay the same and just the file is another. Digests kept from before may not be
    // trusted for it, so at least the whole file is read.
    std::filesystem::rename(folder / "d1/big.copy", folder / "d1/big.dbf");
    files.read.clear();
    root.open<Item>("d1/big").replace(10'000, changed);
    EXPECT_GE(files.read["big.dbf"], size);
}

TEST(Transactions, AJournalFromAnotherFolderChangesNothing) {
    ScratchFolder scratch;
    cutMidway(scratch / "there");
    disk().makeFolder(scratch / "here");
    setUp(scratch / "here");
    DataRoot(scratch / "here").replaceTable("d1/patched", std::vector{changed});
    const auto before = filesBelow(scratch / "here");
    std::filesystem::copy_file(scratch / "there/vurevidi.journal", scratch / "here/vurevidi.journal");

    DataRoot root(scratch / "here");
    // The other tables of this folder still hold their old contents and need no undoing, so the
    // one difference allowed is the refused journal.
    EXPECT_EQ(filesBelowBut(scratch / "here", "vurevidi.journal.refused"), before);
    EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("「d1/patched.dbf」已不是那次存檔前後的內容"));
}

TEST(Transactions, AJournalNamingAMissingFileSaysWhatToDo) {
    ScratchFolder folder;
    cutMidway(folder.path());
    disk().remove(folder / "d1/patched.dbf");
    DataRoot root(folder.path());
    const std::string& notice = root.recoveryNotice();
    EXPECT_THAT(notice, testing::HasSubstr("復原記錄檔「vurevidi.journal」"));
    EXPECT_THAT(notice, testing::HasSubstr("「d1/patched.dbf」已不存在"));
    EXPECT_THAT(notice, testing::HasSubstr("請把原來的檔案放回，或從備份還原"));
    EXPECT_EQ(root.open<Item>("dbf/replaced").rows(), oldState[2]);
}

TEST(Transactions, NeitherTheJournalNorADraftIsFollowedThroughALink) {
    ScratchFolder scratch;
    const Path folder = scratch / "root", outside = scratch / "outside";
    cutMidway(scratch / "there");
    const auto there = filesBelow(scratch / "there");
    // The first link leads nowhere and the second to a real journal of another folder, which would
    // be played back if it were followed. The last two lie where a save puts its drafts, so
    // writing through them would create the file outside.
    const std::vector<std::pair<Path, Path>> links{
        {folder / "vurevidi.journal", outside},
        {folder / "vurevidi.journal", scratch / "there/vurevidi.journal"},
        {folder / "dbf/replaced.dbf.new~", outside},
        {folder / "old/created.dbf.new~", outside},
    };
    for (const auto& [link, target] : links) {
        SCOPED_TRACE(link.string() + " -> " + target.string());
        std::filesystem::remove_all(folder);
        disk().makeFolder(folder);
        setUp(folder);
        // setUp() makes no folder old, which the last link needs.
        disk().makeFolder(link.parent_path());
        std::filesystem::create_symlink(target, link);
        {
            DataRoot root(folder);
            if (link.filename() == "vurevidi.journal") {
                EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("它不是檔案，而是連結或資料夾"));
            }
            EXPECT_EQ(stateOf(root), oldState);
            act(root);
            EXPECT_EQ(stateOf(root), newState);
        }
        // Writing through a link that leads nowhere would have created its target.
        EXPECT_FALSE(disk().exists(outside));
        EXPECT_EQ(filesBelow(scratch / "there"), there);
    }
}

TEST(Transactions, APlayBackWritesThroughNoLink) {
    // Each way of leading the half-written table out of the root: the table's folder, the table itself, and
    // the old version that a play-back would move into a replaced table's place.
    struct Case {
        const char* what;
        const char* named;
        void (*lead)(const Path& root, const Path& outside);
    };
    const Case cases[] = {
        {"a folder on the way", "d1/patched.dbf",
         [](const Path& root, const Path& outside) {
             std::filesystem::rename(root / "d1", outside / "d1");
             std::filesystem::create_directory_symlink(outside / "d1", root / "d1");
         }},
        {"the table", "d1/patched.dbf",
         [](const Path& root, const Path& outside) {
             disk().makeFolder(outside / "d1");
             std::filesystem::rename(root / "d1/patched.dbf", outside / "d1/patched.dbf");
             std::filesystem::create_symlink(outside / "d1/patched.dbf", root / "d1/patched.dbf");
         }},
        {"the old version beside a replaced table", "dbf/replaced.dbf",
         [](const Path& root, const Path& outside) {
             // The table now lies outside, and a link stands in the place of its old version.
             // Moving that link back would put it where the table belongs, and later saves would
             // go through it.
             std::filesystem::rename(root / "dbf/replaced.dbf", outside / "replaced.dbf");
             std::filesystem::create_symlink(outside / "replaced.dbf", root / "dbf/replaced.dbf.old~");
         }},
    };
    for (const Case& link : cases) {
        SCOPED_TRACE(link.what);
        ScratchFolder scratch;
        const Path folder = scratch / "root", outside = scratch / "outside";
        cutMidway(folder);
        disk().makeFolder(outside);
        link.lead(folder, outside);
        const auto before = filesBelow(outside);

        const auto start = std::chrono::steady_clock::now();
        DataRoot root(folder);
        // A link has to be refused at once and not after waiting for it to change.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(filesBelow(outside), before);
        EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("「" + std::string(link.named) +
                                                              "」本身、所在的資料夾或旁邊的暫存檔是連結"));
        EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("已改名為「vurevidi.journal.refused」"));
        EXPECT_FALSE(disk().exists(folder / "vurevidi.journal"));
        // In the third case this shows that the link was not moved into the table's place.
        EXPECT_FALSE(std::filesystem::is_symlink(folder / "dbf/replaced.dbf"));
    }
}

TEST(Transactions, ARefusedJournalTakesTheNextFreeName) {
    ScratchFolder folder;
    setUp(folder.path());
    disk().makeFolder(folder / "vurevidi.journal.refused");
    disk().write(folder / "vurevidi.journal.refused/note", "kept");
    for (const char* kept : {"vurevidi.journal.refused.2", "vurevidi.journal.refused.3"}) {
        // The journal holds the name it should be given, which is not a journal's content, so each
        // start refuses it. The first free name is .2, because a folder has the plain one, and
        // then .3, because .2 is taken.
        disk().write(folder / "vurevidi.journal", kept);
        DataRoot root(folder.path());
        EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("已改名為「" + std::string(kept) + "」"));
        EXPECT_EQ(disk().read(folder / kept), kept);
        EXPECT_EQ(root.open<Item>("d1/patched").rows(), (std::vector{first, second}));
    }
    EXPECT_EQ(disk().read(folder / "vurevidi.journal.refused/note"), "kept");
}

TEST(Transactions, AFileOfThatNameThatIsNoJournalIsSetAside) {
    ScratchFolder folder;
    setUp(folder.path());
    disk().write(folder / "vurevidi.journal", "記事");
    const auto before = filesBelowBut(folder.path(), "vurevidi.journal");
    DataRoot root(folder.path());
    EXPECT_THAT(root.recoveryNotice(), testing::HasSubstr("它的內容不是復原記錄"));
    EXPECT_EQ(filesBelowBut(folder.path(), "vurevidi.journal.refused"), before);
    EXPECT_EQ(disk().read(folder / "vurevidi.journal.refused"), "記事");
}

TEST(Fuzz, Journals) {
    ScratchFolder scratch;
    const Path folder = scratch / "root", outside = scratch / "outside";
    cutMidway(folder);
    // Outside lie copies of the half-written table, in a folder that the root links to: a play-back that went
    // there would find them as it expects.
    disk().makeFolder(outside);
    for (const char* name : {"patched.dbf", "patched.fpt"}) {
        std::filesystem::copy_file(folder / "d1" / name, outside / name);
    }
    const auto files = filesBelow(folder), beyond = filesBelow(outside);
    const std::string journal = disk().read(folder / "vurevidi.journal");
    const auto unsealed = [](const std::string& sealed) {
        return sealed.substr(0, sealed.size() - digestOf("").size());
    };
    // The kept inputs and the damaged ones are journals without their closing digest, which each run adds,
    // so that the damage reaches past it.
    std::vector<FuzzInput> seeds{{unsealed(journal)}};
    // Random damage would hardly hit upon a path that leads outside, so two seeds start with one:
    // through a link below the root and through the parent folder.
    for (const char* elsewhere : {"linkdir/patched.dbf", "../outside/patched.dbf"})
        seeds.push_back({unsealed(renamed(journal, "d1/patched.dbf", elsewhere))});

    fuzz("journal", seeds, folder.string(), [&](const FuzzInput& input) {
        // Each input may move or rewrite files, so the half-done save is put back before every run
        // and no run depends on the one before.
        std::filesystem::remove_all(folder);
        for (const auto& [name, bytes] : files) {
            disk().makeFolder((folder / name).parent_path());
            disk().write(folder / name, bytes);
        }
        std::filesystem::create_directory_symlink(outside, folder / "linkdir");
        // The digest is made to fit the damaged bytes. Without it nearly every input would be
        // refused at that check, and the code behind it would not be reached.
        disk().write(folder / "vurevidi.journal", input.at(0) + digestOf(input.at(0)));
        FailingFiles quick;
        // Opening the root is what plays the journal back, so nothing more is called on it.
        const DataRoot root(folder, quick);
        if (filesBelow(outside) != beyond) ADD_FAILURE() << "A play-back wrote outside the root.";
    });
}

TEST(Transactions, OnlyOneHoldsADataRoot) {
    ScratchFolder folder;
    {
        DataRoot root(folder.path());
        EXPECT_THAT([&] { DataRoot again(folder.path()); }, failsWith("另一個 vurevidi"));
    }
    // The first root is gone by now, and the folder must be free again.
    EXPECT_NO_THROW(DataRoot{folder.path()});
}

}  // namespace
}  // namespace vurevidi::test
