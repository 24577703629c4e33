#include "common/table/data_root.h"

#include <algorithm>

#include "common/table/table.h"

namespace vurevidi {
namespace {

const std::string tableEnding = ".dbf", memoEnding = ".fpt";

std::string slashed(std::string_view written) {
    std::string path(written);
    std::ranges::replace(path, '\\', '/');
    return path;
}

bool isTableFile(const std::string& name) {
    return folded(name).ends_with(tableEnding) || folded(name).ends_with(memoEnding);
}

/// "d1/a7" for "d1/a7.dbf" and "d1/a7.FPT"; any other name as it is.
std::string tableOf(const std::string& file) {
    return isTableFile(file) ? file.substr(0, file.size() - tableEnding.size()) : file;
}

/// Names are found in any letter case, so two that differ only in it would leave one of them unseen: an old
/// installation copied over a folder that the program had already started on. First the files, then the
/// folders that hold tables.
void refuseTwinSpellings(Files& files, const Path& root) {
    std::vector<std::string> tables, folders;
    for (const std::string& name : files.list(root)) {
        if (!files.isFolder(root / name)) {
            if (isTableFile(name)) tables.push_back(name);
            continue;
        }
        const std::size_t before = tables.size();
        for (const std::string& inner : files.list(root / name)) {
            if (isTableFile(inner)) tables.push_back(name + "/" + inner);
        }
        if (tables.size() > before) folders.push_back(name + "/");
    }
    std::map<std::string, std::string> spellings;
    for (const std::vector<std::string>* names : {&tables, &folders}) {
        for (const std::string& name : *names) {
            const auto [first, isNew] = spellings.emplace(folded(name), name);
            if (isNew) continue;
            throw Error("資料夾中的「" + first->second + "」與「" + name +
                        "」只差在英文大小寫，本系統把它們當成同一個，無法分辨該用哪一個，所以沒有開啟任何"
                        "資料。請移走或刪除其中一個，再重新啟動。");
        }
    }
}

/// A table's file in the letter case of its table: "A7.DBF" has "A7.FPT", "a7.dbf" has "a7.fpt".
std::string inCaseOf(const std::string& table, std::string_view ending) {
    std::string file = table.substr(0, table.size() - tableEnding.size()) + std::string(ending);
    for (std::size_t at = 1; at < ending.size(); ++at) {
        const char model = table[table.size() - ending.size() + at];
        char& letter = file[file.size() - ending.size() + at];
        if (model >= 'A' && model <= 'Z') letter = char(letter - 'a' + 'A');
    }
    return file;
}

}  // namespace

DataRoot::DataRoot(Path folder, Files& files)
    : folder_(std::filesystem::absolute(folder)), files_(files), lock_(folder_), journal_(folder_, files) {
    refuseTwinSpellings(files_, folder_);
    recoveryNotice_ = journal_.recover();
    if (const Path staging = pathOf(stagingFolder); files_.exists(staging)) files_.removeFolder(staging);
}

/// After the start, a journal is one that this process left, so anything it would not undo is a failure.
void DataRoot::recover() {
    if (const std::string notice = journal_.recover(); !notice.empty()) throw Error(notice);
}

Path DataRoot::memoPathOf(const std::string& table) {
    const Path memo = pathOf(table + memoEnding);
    if (files_.exists(memo)) return memo;
    const Path file = pathOf(table + tableEnding);
    return file.parent_path() / inCaseOf(file.filename().string(), memoEnding);
}

DataRoot::~DataRoot() = default;

DataRoot::Slot& DataRoot::slot(std::string_view table) {
    const std::string name = tableOf(slashed(table));
    Slot& found = slots_[folded(name)];
    if (found.name.empty()) found.name = name;
    return found;
}

std::optional<std::string> DataRoot::contents(const std::string& file) {
    if (const auto pending = pendingFiles_.find(folded(file)); pending != pendingFiles_.end()) {
        const Pending& waiting = pending->second;
        if (!waiting.copyOf.empty()) return std::string(copiedBytes(waiting));
        return waiting.staged.empty() ? waiting.bytes : files_.read(waiting.staged);
    }
    recover();
    const Path path = pathOf(file);
    if (!files_.exists(path)) return std::nullopt;
    std::string bytes = files_.read(path);
    // Hashed while at hand, so that the first save of the table need not read it again.
    journal_.know(path, BlockDigests::of(bytes));
    return bytes;
}

Dbf& DataRoot::load(Slot& table) {
    if (!table.dbf) {
        auto bytes = contents(table.name + tableEnding);
        if (!bytes) throw Error("找不到資料檔「" + table.name + tableEnding + "」。");
        table.dbf = Dbf::parse(table.name, std::move(*bytes), contents(table.name + memoEnding));
    }
    return *table.dbf;
}

void DataRoot::drop(Slot& table) {
    table.dbf.reset();
    ++table.epoch;
}

bool DataRoot::hasTable(std::string_view table) {
    const Slot& found = slot(table);
    const std::string file = found.name + tableEnding;
    if ((found.dbf && found.dbf->hasUnsavedChanges()) || pendingFiles_.contains(folded(file))) return true;
    recover();
    return files_.exists(pathOf(file));
}

const Dbf& DataRoot::read(std::string_view table) {
    return load(slot(table));
}

void DataRoot::change(std::string_view table, const std::function<void(Dbf&)>& edit) {
    Transaction transaction(*this);
    edit(load(slot(table)));
    transaction.commit();
}

FieldSpecs DataRoot::fieldsOf(std::string_view table) {
    Slot& found = slot(table);
    if (found.dbf) return found.dbf->fields();
    const std::string file = found.name + tableEnding;
    Path path;
    if (const auto pending = pendingFiles_.find(folded(file)); pending != pendingFiles_.end()) {
        if (pending->second.staged.empty()) return load(found).fields();
        path = pending->second.staged;
    } else {
        recover();
        path = pathOf(file);
        if (!files_.exists(path)) return load(found).fields();
    }
    const std::uint64_t size = files_.size(path);
    return Dbf::parseFields(found.name, [&](std::size_t count) {
        return files_.readAt(path, 0, std::size_t(std::min<std::uint64_t>(count, size)));
    });
}

void DataRoot::setAside(std::string_view table) {
    Slot& target = slot(table);
    if (target.dbf && target.dbf->hasUnsavedChanges()) {
        try {
            stageChanges(target);
        } catch (const Error& error) {
            // What changed is neither in memory nor waiting any more, so the transaction can only fail.
            drop(target);
            doomed_ = true;
            throw Error("「" + target.name + tableEnding + "」未能存檔，所有資料維持原狀。\n" + error.what());
        }
    }
    if (target.dbf) keepSpare(std::move(*target.dbf).takeTableBytes());
    drop(target);
    for (auto& [kind, view] : target.views) view->release();
}

DataRoot::Pending DataRoot::staged(std::string_view bytes) {
    const Path staging = pathOf(stagingFolder);
    files_.makeFolder(staging);
    const Path copy = staging / ("aside." + std::to_string(setAsideFiles_++));
    files_.write(copy, bytes);
    // The commit waits for the disk to hold it, so the disk may as well begin while the run goes on.
    files_.startSync(copy);
    return {.staged = copy, .stagedDigests = BlockDigests::of(bytes)};
}

void DataRoot::stageChanges(Slot& table) {
    table.dbf->takeUnsaved(systemTime().date);
    std::vector<std::pair<std::string, Pending>> staging;
    if (const MemoFile* memo = table.dbf->memoFile()) {
        staging.emplace_back(memoPathOf(table.name).lexically_relative(folder_).generic_string(),
                             staged(memo->bytes()));
    }
    staging.emplace_back(table.name + tableEnding, staged(table.dbf->tableBytes()));
    // What is staged takes the table's place, and the table's memory serves the next table of the run.
    std::string bytes = std::move(*table.dbf).takeTableBytes();
    for (auto& [file, pending] : staging) pend(file, std::move(pending));
    keepSpare(std::move(bytes));
}

void DataRoot::replaceTable(std::string_view table, const RowSet& rows) {
    Transaction transaction(*this);
    // The table stays in memory, so it takes the spare only when that is about its size; a larger one is let
    // go rather than held beside it.
    const std::size_t needed = Dbf::bytesFor(rows.fields(), rows.size());
    std::string room = spareBuffer();
    if (room.capacity() < needed || room.capacity() > needed + needed / 4) std::string().swap(room);
    replaceTable(table, Dbf(slot(table).name, rows, std::move(room)));
    transaction.commit();
}

Dbf DataRoot::tableFor(std::string_view table, const RowSet& rows) {
    return Dbf(tableOf(slashed(table)), rows);
}

void DataRoot::replaceTable(std::string_view table, Dbf made) {
    Transaction transaction(*this);
    Slot& target = slot(table);
    target.dbf = std::move(made);
    ++target.epoch;
    transaction.commit();
}

void DataRoot::replaceTableAsCopy(std::string_view copy, std::string_view table) {
    Transaction transaction(*this);
    const std::string source = slot(table).name, target = slot(copy).name;
    if (folded(source) != folded(target)) {
        const auto pending = pendingFiles_.find(folded(source + tableEnding));
        // A copy of a copy could come back to itself.
        if (pending != pendingFiles_.end() && !pending->second.copyOf.empty())
            throw Error("程式錯誤：「" + target + tableEnding + "」要複製的「" + source + tableEnding +
                        "」本身也是待存的複本。");
        const bool hasMemo = load(slot(source)).memoFile() != nullptr;
        pend(target + tableEnding, {.copyOf = source});
        if (hasMemo)
            pend(memoPathOf(target).lexically_relative(folder_).generic_string(), {.copyOf = source});
    }
    transaction.commit();
}

std::string_view DataRoot::copiedBytes(const Pending& copy) {
    const Dbf& source = load(slot(copy.copyOf));
    if (!folded(copy.name).ends_with(memoEnding)) return source.tableBytes();
    if (!source.memoFile()) throw Error("「" + copy.copyOf + tableEnding + "」已沒有備註檔可以複製。");
    return source.memoFile()->bytes();
}

void DataRoot::replaceFile(std::string_view file, std::string bytes) {
    // A large file waits for the commit on the disk, so that a run that writes many holds none of them.
    constexpr std::size_t heldInMemory = 1 << 20;
    // The bytes of a large one are let go at once: kept for the next, they would stand beside whatever the
    // run computes first.
    pend(file, bytes.size() < heldInMemory ? Pending{.bytes = std::move(bytes)} : staged(bytes));
}

void DataRoot::keepSpare(std::string bytes) {
    if (bytes.capacity() > spare_.capacity()) spare_ = std::move(bytes);
}

void DataRoot::replaceFileFrom(std::string_view file, const Path& staged, BlockDigests digests) {
    pend(file, {.staged = staged, .stagedDigests = std::move(digests)});
}

void DataRoot::syncStaged() {
    for (auto& [key, pending] : pendingFiles_) {
        if (pending.staged.empty() || pending.synced) continue;
        files_.sync(pending.staged);
        pending.synced = true;
    }
}

void DataRoot::pend(std::string_view file, Pending pending) {
    Transaction transaction(*this);
    pending.name = slashed(file);
    // An earlier copy of the same file is of no more use.
    if (const auto earlier = pendingFiles_.find(folded(pending.name));
        earlier != pendingFiles_.end() && !earlier->second.staged.empty() &&
        earlier->second.staged != pending.staged) {
        files_.remove(earlier->second.staged);
    }
    if (tableOf(pending.name) != pending.name) drop(slot(pending.name));
    pendingFiles_[folded(pending.name)] = std::move(pending);
    transaction.commit();
}

void DataRoot::saveWorkTable(std::string_view table, const RowSet& rows) {
    Slot& target = slot(table);
    Dbf dbf(target.name, rows, spareBuffer());
    dbf.takeUnsaved(systemTime().date);
    drop(target);
    const auto put = [&](const Path& file, std::string_view bytes) {
        journal_.forget(file);
        files_.makeFolder(file.parent_path());
        files_.replaceHastily(file, bytes);
    };
    if (dbf.memoFile()) put(memoPathOf(target.name), dbf.memoFile()->bytes());
    put(pathOf(target.name + tableEnding), dbf.tableBytes());
    keepSpare(std::move(dbf).takeTableBytes());
}

std::vector<FieldSpec> DataRoot::storedFields(std::type_index rowType, std::string_view field) const {
    std::vector<FieldSpec> found;
    for (const auto& [key, table] : slots_) {
        const bool isOpenAsRow =
            std::ranges::any_of(table.views, [&](const auto& view) { return view.first.first == rowType; });
        if (!table.dbf || !isOpenAsRow) continue;
        if (const auto position = table.dbf->find(field)) found.push_back(table.dbf->fields()[*position]);
    }
    return found;
}

void DataRoot::closeAll() {
    std::string().swap(spare_);
    for (auto& [key, table] : slots_) {
        if (table.dbf && table.dbf->hasUnsavedChanges()) continue;
        drop(table);
        for (auto& [kind, view] : table.views) view->release();
    }
}

void DataRoot::save() {
    std::vector<Slot*> involved;
    for (auto& [key, table] : slots_) {
        if (table.dbf && table.dbf->hasUnsavedChanges()) involved.push_back(&table);
    }
    if (involved.empty() && pendingFiles_.empty()) return;

    try {
        recover();
        std::vector<Journal::Patched> patched;
        std::vector<Journal::Replaced> replaced;
        for (Slot* table : involved) {
            Dbf::Unsaved unsaved = table->dbf->takeUnsaved(systemTime().date);
            const auto add = [&](const std::string& file, const Path& path, std::string_view whole,
                                 std::vector<Patch> patches) {
                // A table that was replaced in this same transaction is not on the disk yet to be patched.
                if (pendingFiles_.erase(folded(file)) > 0 || unsaved.wholeFiles) {
                    replaced.push_back({path, whole});
                } else if (!patches.empty()) {
                    patched.push_back({path, std::move(patches)});
                }
            };
            if (const MemoFile* memo = table->dbf->memoFile()) {
                add(table->name + memoEnding, memoPathOf(table->name), memo->bytes(),
                    std::move(unsaved.memo));
            }
            const std::string file = table->name + tableEnding;
            add(file, pathOf(file), table->dbf->tableBytes(), std::move(unsaved.table));
        }
        for (const auto& [key, file] : pendingFiles_) {
            const std::string_view bytes =
                file.copyOf.empty() ? std::string_view(file.bytes) : copiedBytes(file);
            replaced.push_back({pathOf(file.name), bytes, file.staged, file.stagedDigests});
        }
        journal_.apply(patched, replaced);
        pendingFiles_.clear();
        std::string().swap(spare_);
    } catch (const Error& error) {
        const std::string first =
            involved.empty() ? pendingFiles_.begin()->second.name : involved.front()->name + tableEnding;
        for (Slot* table : involved) drop(*table);
        discard();
        throw Error("「" + first + "」未能存檔，所有資料維持原狀。\n" + error.what());
    }
    removeStaging();
}

void DataRoot::removeStaging() {
    // What waited there is in place now, and what is left, such as a copy that a later change of its table
    // made useless, waits for nothing. Left behind, the folder would stop a start that may not write.
    try {
        if (const Path staging = pathOf(stagingFolder); files_.exists(staging)) files_.removeFolder(staging);
    } catch (const Error&) {
        // The next start clears it.
    }
}

void DataRoot::discard() {
    for (auto& [key, table] : slots_) {
        const bool wasReplaced =
            pendingFiles_.contains(key + tableEnding) || pendingFiles_.contains(key + memoEnding);
        if (table.dbf && (wasReplaced || table.dbf->hasUnsavedChanges())) drop(table);
    }
    pendingFiles_.clear();
    std::string().swap(spare_);
    doomed_ = false;
}

Transaction::Transaction(DataRoot& root) : root_(root) {
    ++root_.depth_;
}

Transaction::~Transaction() {
    if (!open_) return;
    root_.doomed_ = true;
    if (--root_.depth_ == 0) root_.discard();
}

void Transaction::commit() {
    if (root_.doomed_) throw Error("作業中途失敗，所有資料維持原狀。");
    if (std::exchange(open_, false) && --root_.depth_ == 0) root_.save();
}

Dbf readTableFile(Files& files, const Path& file) {
    const Path memo = files.resolve(file.parent_path(), file.stem().string() + memoEnding);
    return Dbf::parse(tableOf(file.string()), files.read(file),
                      files.exists(memo) ? std::optional(files.read(memo)) : std::nullopt);
}

}  // namespace vurevidi
