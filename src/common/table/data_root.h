#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "common/table/dbf.h"
#include "common/table/files.h"
#include "common/table/journal.h"

namespace vurevidi {

template <RowType Row>
class Table;

/// The folder that holds a register, and the only way to its tables. One process holds it at a time.
///
/// Tables are named by their path below the root without an extension, with `\` or `/` and in any letter
/// case: "d1/a7". A table is read when it is first needed and stays in memory until `closeAll`.
///
/// Changes reach the disk when the outermost `Transaction` commits. A change made outside any transaction is
/// a transaction of its own.
class DataRoot {
public:
    /// Locks the folder, undoes a transaction that was cut off and clears the staging folder. Refuses,
    /// changing nothing, a folder that holds two spellings of one table, such as "DBF/A1.DBF" and
    /// "dbf/a1.dbf".
    explicit DataRoot(Path folder, Files& files = disk());
    ~DataRoot();
    DataRoot(const DataRoot&) = delete;
    DataRoot& operator=(const DataRoot&) = delete;

    const Path& folder() const { return folder_; }
    /// What the start found of a cut-off transaction that it would not undo, for the clerk; "" when nothing.
    const std::string& recoveryNotice() const { return recoveryNotice_; }
    Files& files() const { return files_; }
    /// Where a file or folder is, or would be. `written` is below the root unless it is absolute.
    Path pathOf(std::string_view written) const { return files_.resolve(folder_, written); }

    bool hasTable(std::string_view table);

    /// A stored table as typed rows (include table.h). The reference is good as long as the root is; a
    /// missing file is an `Error` when the rows are first needed.
    template <RowType Row>
    Table<Row>& open(std::string_view table, Marked marked = Marked::Hidden);

    /// A stored table by field names, for upgrades and conversions. Do not keep the reference.
    const Dbf& read(std::string_view table);
    void change(std::string_view table, const std::function<void(Dbf&)>& edit);
    /// A table's fields as they stand in this transaction. A table that is not in memory is not read: its
    /// header is enough.
    FieldSpecs fieldsOf(std::string_view table);
    /// Frees a table's memory inside a transaction: what changed in it waits in the staging folder for the
    /// commit, and is read from there when the table is next needed. A long run of changes to large tables
    /// thus holds one of them at a time and is still saved all together, or not at all.
    void setAside(std::string_view table);

    /// Creates or replaces a table, with the rows' own fields.
    void replaceTable(std::string_view table, const RowSet& rows);
    /// The table that `replaceTable` makes of the rows, made apart from the root, so that a run can make it
    /// on another thread while other work goes on.
    static Dbf tableFor(std::string_view table, const RowSet& rows);
    /// Replaces a table with one that `tableFor` made.
    void replaceTable(std::string_view table, Dbf made);
    /// Creates or replaces `copy` with the bytes that `table` has at the commit, its header stamped with the
    /// same day, so that a run that keeps one table under two names makes and hashes it once. Until then
    /// `copy` reads as `table` stands.
    void replaceTableAsCopy(std::string_view copy, std::string_view table);
    /// Creates or replaces any file below the root, as part of the transaction: an export, a restored table.
    /// One of a megabyte or more waits for the commit in the staging folder rather than in memory.
    void replaceFile(std::string_view file, std::string bytes);
    /// The same with the bytes of `staged`, a file below the root that the commit moves into place, and the
    /// digests that its writer took of them.
    void replaceFileFrom(std::string_view file, const Path& staged, BlockDigests digests);
    /// Waits for the disk to hold every file that waits for the commit in the staging folder, which the disk
    /// began to write when it was staged, so that the commit, which waits for the disk, has only the rest to
    /// wait for: for a run whose calling thread would otherwise wait on work of other threads. The commit
    /// still syncs each file itself.
    void syncStaged();
    /// The folder below the root where files wait for a commit to move them into place. Whatever a cut-off
    /// run left there is removed at the start: undoing never needs it.
    static constexpr std::string_view stagingFolder = "restore~";

    /// Writes a work table at once, outside the transaction and without waiting for the disk.
    void saveWorkTable(std::string_view table, const RowSet& rows);

    /// Memory that a table or file written before left behind, for the bytes of the next one: its pages are
    /// in use already, so a run that writes many large files does not wait for fresh ones. Empty when there
    /// is none.
    std::string spareBuffer() { return std::exchange(spare_, {}); }

    /// How the field is stored in each table in memory that is open as rows of this type: the most that a
    /// box for it may take.
    std::vector<FieldSpec> storedFields(std::type_index rowType, std::string_view field) const;

    /// Frees every table's memory, so that each is read again when it is next needed.
    void closeAll();

private:
    friend class Transaction;
    friend class TableView;

    /// One table file. It outlives its contents, so that typed views can always point at it.
    struct Slot {
        std::string name;
        std::optional<Dbf> dbf;
        /// Rises whenever `dbf` is dropped or replaced.
        std::uint64_t epoch = 0;
        std::map<std::pair<std::type_index, Marked>, std::unique_ptr<class TableView>> views;
    };

    Slot& slot(std::string_view table);
    Dbf& load(Slot& slot);
    void drop(Slot& slot);
    void stageChanges(Slot& slot);
    std::optional<std::string> contents(const std::string& file);
    /// Where the memo file of a table is, or would be.
    Path memoPathOf(const std::string& table);
    void save();
    /// Removes the staging folder once a commit has left nothing waiting in it.
    void removeStaging();
    void discard();
    void recover();

    Path folder_;
    Files& files_;
    FolderLock lock_;
    Journal journal_;
    std::string recoveryNotice_;
    std::map<std::string, Slot> slots_;
    /// A whole file that waits for the commit: its bytes, or the file that holds them.
    struct Pending {
        std::string name;
        std::string bytes;
        Path staged;
        BlockDigests stagedDigests;
        /// Whether `syncStaged` has seen the staged file on the disk.
        bool synced = false;
        /// The table whose file of this kind this one copies, when it does.
        std::string copyOf;
    };
    /// By folded name.
    std::map<std::string, Pending> pendingFiles_;
    void pend(std::string_view file, Pending pending);
    /// Writes the bytes into the staging folder, where they wait for the commit.
    Pending staged(std::string_view bytes);
    /// The bytes that a pending copy takes from its table as that stands now.
    std::string_view copiedBytes(const Pending& copy);
    int depth_ = 0;
    bool doomed_ = false;
    /// Numbers the files that `setAside` stages.
    std::uint64_t setAsideFiles_ = 0;
    /// See `spareBuffer`. Only the largest is kept, and only until the outermost transaction ends or
    /// `closeAll`. It is let go by a swap with an empty string: assigning one, or `{}`, only empties it and
    /// keeps its memory.
    std::string spare_;
    void keepSpare(std::string bytes);
};

/// One action of the clerk: all that changes while it lives is saved together, or not at all.
///
///     Transaction transaction(root);
///     holdings.append(holding);
///     batches.append(batch);
///     transaction.commit();
///
/// Leaving the scope without `commit` takes the changes back, in memory too. A transaction inside another
/// joins it: only the outermost saves, and it fails when an inner one was left without `commit`.
class Transaction {
public:
    explicit Transaction(DataRoot& root);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    DataRoot& root_;
    bool open_ = true;
};

/// Reads a table that lies anywhere, such as one that the clerk picked.
Dbf readTableFile(Files& files, const Path& file);

}  // namespace vurevidi
