#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "common/table/data_root.h"
#include "common/value/threads.h"

namespace vurevidi {

/// A row's position in its `Table`. It holds until rows are removed, marked or packed.
using RowId = std::size_t;

/// The part of `Table` that is the same for every row type.
class TableView {
public:
    /// How many rows a thread reads at a time when a whole table is read.
    static constexpr std::size_t rowsPerStretch = 2048;

    TableView(DataRoot& root, DataRoot::Slot& slot, Marked marked, const RowLayout& layout);
    virtual ~TableView() = default;
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    DataRoot& root() const { return root_; }
    /// As it was opened: "d1/a7".
    const std::string& name() const { return slot_.name; }
    std::size_t size() const {
        catchUp();
        return records_.size();
    }
    bool empty() const { return size() == 0; }

    bool isMarked(RowId id) const;
    /// Marks a row deleted, or recalls it. It stays in the file until `pack`.
    void setMarked(RowId id, bool marked);
    void pack();
    /// Deletes and packs.
    void remove(const std::vector<RowId>& ids);
    void remove(RowId id) { remove(std::vector{id}); }
    void clear();

    /// For indexes: rises whenever the rows were all read anew, and lists the rows changed since then.
    std::uint64_t generation() const {
        catchUp();
        return generation_;
    }
    const std::vector<RowId>& touched() const { return touched_; }

    /// Frees the rows.
    void release();

protected:
    void catchUp() const {
        if (!slot_.dbf || seenEpoch_ != slot_.epoch || seenGeneration_ != slot_.dbf->generation() ||
            seenTouches_ != slot_.dbf->touched().size()) {
            const_cast<TableView*>(this)->refresh();
        }
    }
    RowId appendRow(const void* row);
    void replaceRow(RowId id, const void* row);

private:
    /// Drops all rows when `fresh`, then grows to `size` blank rows.
    virtual void resizeRows(std::size_t size, bool fresh) = 0;
    virtual void* rowAt(RowId id) = 0;
    void refresh();
    void readAll(const Dbf& dbf);

    DataRoot& root_;
    DataRoot::Slot& slot_;
    Marked marked_;
    const RowLayout& layout_;
    Dbf::Mapping mapping_;
    std::vector<std::size_t> records_;
    std::uint64_t seenEpoch_ = ~0ULL, seenGeneration_ = 0, generation_ = 0;
    std::size_t seenTouches_ = 0;
    std::vector<RowId> touched_;
};

/// A stored table as rows of one type, in table order. Fields that the row type does not know stay in the
/// file; members whose field the file lacks read as blank.
///
/// After a write the row reads as it was stored: cut to its widths and rounded to its decimals. As with a
/// vector, references to rows do not survive an append, a removal or a rollback.
template <RowType Row>
class Table final : public TableView {
public:
    using TableView::TableView;

    const std::vector<Row>& rows() const {
        catchUp();
        return rows_;
    }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    const Row& operator[](RowId id) const { return rows().at(id); }

    /// The first row that passes the test. It scans: in a loop, use an `Index`.
    template <class Test>
    std::optional<RowId> find(Test test) const {
        const auto found = std::ranges::find_if(rows(), test);
        return found == end() ? std::nullopt : std::optional<RowId>(found - begin());
    }

    RowId append(const Row& row) { return appendRow(&row); }

    /// Writes only the fields that differ, and nothing when none does.
    void replace(RowId id, const Row& row) { replaceRow(id, &row); }

    /// `update(id, [](Holding& holding) { holding.地點 = "庫房"; })`
    template <class Edit>
    void update(RowId id, Edit edit) {
        Row row = (*this)[id];
        edit(row);
        replace(id, row);
    }

    /// Edits every row that passes the test, in one transaction.
    template <class Test, class Edit>
    void updateIf(Test test, Edit edit) {
        Transaction transaction(root());
        for (RowId id = 0; id < size(); ++id) {
            if (test(rows_[id])) update(id, edit);
        }
        transaction.commit();
    }

    /// Deletes the rows that pass the test, and packs. Writes nothing when nothing goes.
    template <class Test>
    void removeIf(Test test) {
        std::vector<RowId> ids;
        for (RowId id = 0; id < size(); ++id) {
            if (test(rows_[id])) ids.push_back(id);
        }
        remove(ids);
    }

private:
    void resizeRows(std::size_t size, bool fresh) override {
        if (fresh) {
            rows_ = std::vector<Row>();
            // Room to append without moving every row.
            rows_.reserve(size + size / 16);
            touchFreshMemory(rows_.data(), size * sizeof(Row));
        }
        rows_.resize(size);
    }
    void* rowAt(RowId id) override { return &rows_.at(id); }

    std::vector<Row> rows_;
};

template <RowType Row>
Table<Row>& DataRoot::open(std::string_view table, Marked marked) {
    Slot& file = slot(table);
    auto& view = file.views[{typeid(Row), marked}];
    if (!view) view = std::make_unique<Table<Row>>(*this, file, marked, layoutOf<Row>());
    return static_cast<Table<Row>&>(*view);
}

/// The rows of a table in memory, as a row type.
template <RowType Row>
std::vector<Row> rowsOf(const Dbf& dbf, Marked marked = Marked::Hidden) {
    const Dbf::Mapping mapping = dbf.mapping(fieldsOf<Row>());
    std::vector<Row> rows;
    rows.reserve(dbf.size());
    for (std::size_t record = 0; record < dbf.size(); ++record) {
        if (marked == Marked::Hidden && dbf.isMarked(record)) continue;
        dbf.readRow(record, layoutOf<Row>(), mapping, &rows.emplace_back());
    }
    return rows;
}

}  // namespace vurevidi
