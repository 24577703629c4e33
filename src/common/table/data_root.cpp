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

/// "d1/a7" for "d1/a7.dbf" and "d1/a7.FPT"; any other name as it is.
std::string tableOf(const std::string& file) {
    const bool isTableFile = folded(file).ends_with(tableEnding) || folded(file).ends_with(memoEnding);
    return isTableFile ? file.substr(0, file.size() - tableEnding.size()) : file;
}

}  // namespace

DataRoot::DataRoot(Path folder, Files& files)
    : folder_(std::filesystem::absolute(folder)), files_(files), lock_(folder_), journal_(folder_, files) {
    recoveryNotice_ = journal_.recover();
}

/// After the start, a journal is one that this process left, so anything it would not undo is a failure.
void DataRoot::recover() {
    if (const std::string notice = journal_.recover(); !notice.empty()) throw Error(notice);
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
        return waiting.staged.empty() ? waiting.bytes : files_.read(waiting.staged);
    }
    recover();
    const Path path = pathOf(file);
    return files_.exists(path) ? std::optional(files_.read(path)) : std::nullopt;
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

void DataRoot::replaceTable(std::string_view table, const RowSet& rows) {
    Transaction transaction(*this);
    Slot& target = slot(table);
    target.dbf = Dbf(target.name, rows);
    ++target.epoch;
    transaction.commit();
}

void DataRoot::replaceFile(std::string_view file, std::string bytes) {
    pend(file, {.bytes = std::move(bytes)});
}

void DataRoot::replaceFileFrom(std::string_view file, const Path& staged) {
    pend(file, {.staged = staged});
}

void DataRoot::pend(std::string_view file, Pending pending) {
    Transaction transaction(*this);
    pending.name = slashed(file);
    if (tableOf(pending.name) != pending.name) drop(slot(pending.name));
    pendingFiles_[folded(pending.name)] = std::move(pending);
    transaction.commit();
}

void DataRoot::saveWorkTable(std::string_view table, const RowSet& rows) {
    Slot& target = slot(table);
    Dbf dbf(target.name, rows);
    dbf.takeUnsaved(systemTime().date);
    drop(target);
    const auto put = [&](const std::string& ending, std::string_view bytes) {
        const Path file = pathOf(target.name + ending);
        journal_.forget(file);
        files_.makeFolder(file.parent_path());
        files_.replaceHastily(file, bytes);
    };
    if (dbf.memoFile()) put(memoEnding, dbf.memoFile()->bytes());
    put(tableEnding, dbf.tableBytes());
}

void DataRoot::closeAll() {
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
            const auto add = [&](const std::string& file, std::string_view whole,
                                 std::vector<Patch> patches) {
                // A table that was replaced in this same transaction is not on the disk yet to be patched.
                if (pendingFiles_.erase(folded(file)) > 0 || unsaved.wholeFiles) {
                    replaced.push_back({pathOf(file), whole});
                } else if (!patches.empty()) {
                    patched.push_back({pathOf(file), std::move(patches)});
                }
            };
            if (const MemoFile* memo = table->dbf->memoFile()) {
                add(table->name + memoEnding, memo->bytes(), std::move(unsaved.memo));
            }
            add(table->name + tableEnding, table->dbf->tableBytes(), std::move(unsaved.table));
        }
        for (const auto& [key, file] : pendingFiles_)
            replaced.push_back({pathOf(file.name), file.bytes, file.staged});
        journal_.apply(patched, replaced);
        pendingFiles_.clear();
    } catch (const Error& error) {
        const std::string first =
            involved.empty() ? pendingFiles_.begin()->second.name : involved.front()->name + tableEnding;
        for (Slot* table : involved) drop(*table);
        discard();
        throw Error("「" + first + "」未能存檔，所有資料維持原狀。\n" + error.what());
    }
}

void DataRoot::discard() {
    for (auto& [key, table] : slots_) {
        const bool wasReplaced =
            pendingFiles_.contains(key + tableEnding) || pendingFiles_.contains(key + memoEnding);
        if (table.dbf && (wasReplaced || table.dbf->hasUnsavedChanges())) drop(table);
    }
    pendingFiles_.clear();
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
