/*
 * Keeps a table's rows in memory in step with the stored file, and carries changes back to it.
 * `catchUp` calls `refresh` once the epoch, the generation or the count of touched records has
 * moved on; that rereads just the touched records or, through `readAll`, the whole table.
 * `records_` turns a row id into a record number, so it has to be current before an id is looked
 * up in it.
 */
#include "common/table/table.h"

namespace vurevidi {

TableView::TableView(DataRoot& root, DataRoot::Slot& slot, Marked marked, const RowLayout& layout)
    : root_(root), slot_(slot), marked_(marked), layout_(layout) {}

void TableView::refresh() {
    const Dbf& dbf = root_.load(slot_);
    if (seenEpoch_ != slot_.epoch || seenGeneration_ != dbf.generation()) return readAll(dbf);

    for (; seenTouches_ < dbf.touched().size(); ++seenTouches_) {
        const std::size_t record = dbf.touched()[seenTouches_];
        if (marked_ == Marked::Hidden && dbf.isMarked(record)) continue;
        // `records_` ascends, so a binary search finds the row. With records 0, 2 and 5 loaded, a
        // touched 5 is read again into row 2, while a touched 6 lies past the end and becomes row
        // 3.
        const RowId id = std::ranges::lower_bound(records_, record) - records_.begin();
        if (id == records_.size()) {
            records_.push_back(record);
            resizeRows(records_.size(), false);
        }
        dbf.readRow(record, layout_, mapping_, rowAt(id));
        touched_.push_back(id);
    }
}

void TableView::readAll(const Dbf& dbf) {
    release();
    mapping_ = dbf.mapping(layout_.specs());
    for (std::size_t record = 0; record < dbf.size(); ++record) {
        if (marked_ == Marked::Shown || !dbf.isMarked(record)) records_.push_back(record);
    }
    // The rows all exist before the threads start, so no row moves while another is being filled.
    resizeRows(records_.size(), true);
    // A large table is read in stretches on several threads, each into its own rows. A record is read
    // from its bytes alone, so the rows come out as one thread reads them, and a damaged record throws
    // the same error: that of the earliest stretch that fails.
    inStretches(records_.size(), rowsPerStretch, [&](RowId first, RowId end) {
        for (RowId id = first; id < end; ++id) dbf.readRow(records_[id], layout_, mapping_, rowAt(id));
    });
    // Noted only once every row is read: if a read throws, `seenEpoch_` keeps the value that
    // `release` gave it and the next use reads everything again.
    seenEpoch_ = slot_.epoch;
    seenGeneration_ = dbf.generation();
    seenTouches_ = dbf.touched().size();
}

void TableView::release() {
    resizeRows(0, true);
    records_ = std::vector<std::size_t>();
    touched_.clear();
    seenEpoch_ = ~0ULL;
    ++generation_;
}

RowId TableView::appendRow(const void* row) {
    Transaction transaction(root_);
    const RowId id = size();
    slot_.dbf->writeRow(slot_.dbf->append(), layout_, mapping_, row, nullptr);
    transaction.commit();
    catchUp();
    return id;
}

void TableView::replaceRow(RowId id, const void* row) {
    Transaction transaction(root_);
    catchUp();
    slot_.dbf->writeRow(records_.at(id), layout_, mapping_, row, rowAt(id));
    transaction.commit();
    catchUp();
}

bool TableView::isMarked(RowId id) const {
    catchUp();
    return slot_.dbf->isMarked(records_.at(id));
}

void TableView::setMarked(RowId id, bool marked) {
    catchUp();
    root_.change(name(), [&](Dbf& dbf) { dbf.setMarked(records_.at(id), marked); });
}

void TableView::pack() {
    root_.change(name(), &Dbf::pack);
}

void TableView::remove(const std::vector<RowId>& ids) {
    catchUp();
    root_.change(name(), [&](Dbf& dbf) {
        // `records_` stays as it was throughout this change, so every id is looked up in the same
        // numbering, and packing waits until the last one is marked.
        for (const RowId id : ids) dbf.setMarked(records_.at(id), true);
        dbf.pack();
    });
}

void TableView::clear() {
    root_.change(name(), &Dbf::clear);
}

}  // namespace vurevidi
