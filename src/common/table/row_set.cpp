/*
 * Serves rows by position from one of two sources: typed rows in memory, reached through a layout,
 * or a reader function that is called for each value. `at` checks the bounds and picks the source.
 * The derived sets copy no rows: they hold a copy of the set they came from and fetch or compute a
 * value when it is asked for.
 */
#include "common/table/row_set.h"

namespace vurevidi {
namespace {

std::size_t positionIn(const FieldSpecs& fields, std::string_view name) {
    if (const auto field = findField(fields, name)) return *field;
    throw Error("沒有「" + std::string(name) + "」這個欄位。");
}

}  // namespace

RowSet::RowSet(FieldSpecs fields, std::size_t size, Reader reader)
    : fields_(std::move(fields)), size_(size), reader_(std::move(reader)) {}

RowSet::RowSet(FieldSpecs fields, std::vector<std::vector<Value>> rows)
    : fields_(std::move(fields)), size_(rows.size()) {
    // The rows sit behind a shared pointer because copying a set copies its reader, which would
    // otherwise copy all the rows.
    reader_ = [kept = std::make_shared<const decltype(rows)>(std::move(rows))](
                  std::size_t row, std::size_t field) { return kept->at(row).at(field); };
}

// Keeps only the addresses of the layout and the rows, so both must outlive the set unless
// `owner_` holds the rows.
RowSet::RowSet(const RowLayout& layout, const void* first, std::size_t stride, std::size_t size)
    : fields_(layout.specs()),
      size_(size),
      layout_(&layout),
      first_(static_cast<const char*>(first)),
      stride_(stride) {}

Value RowSet::at(std::size_t row, std::size_t field) const {
    if (row >= size_ || field >= fields_.size()) throw Error("程式錯誤：讀取了不存在的資料列。");
    return layout_ ? layout_->get(typedRow(row), memberOf(field)) : reader_(row, field);
}

Value RowSet::at(std::size_t row, std::string_view name) const {
    return at(row, positionIn(fields_, name));
}

RowSet RowSet::select(const std::vector<std::string>& names) const {
    FieldSpecs chosen;
    std::vector<std::size_t> sources;
    for (const std::string& name : names) {
        sources.push_back(positionIn(fields_, name));
        chosen.push_back(fields_[sources.back()]);
    }
    if (layout_) {
        // Still typed, so that a writer reads the members themselves.
        RowSet picked = *this;
        picked.fields_ = std::move(chosen);
        picked.members_.clear();
        // Goes through this set's own `memberOf`, so that a selection of a selection still names
        // layout members: with members {4, 2}, picking the second field gives {2}.
        for (const std::size_t source : sources) picked.members_.push_back(memberOf(source));
        return picked;
    }
    return {std::move(chosen), size_, [all = *this, sources](std::size_t row, std::size_t field) {
                return all.at(row, sources[field]);
            }};
}

RowSet RowSet::with(FieldSpec added, std::function<Value(std::size_t)> value) const {
    FieldSpecs longer = fields_;
    longer.push_back(std::move(added));
    return {std::move(longer), size_, [before = *this, value](std::size_t row, std::size_t field) {
                // With three fields before, fields 0 to 2 come from the old set and field 3 from
                // `value`. The result has a reader and no layout, even when the old set was typed.
                return field < before.fields_.size() ? before.at(row, field) : value(row);
            }};
}

RowSet RowSet::withSum(FieldSpec field, std::vector<std::string> added,
                       std::vector<std::string> taken) const {
    // The names are looked up at each read, so an unknown one throws only then. Added fields of
    // 100 and 5 with a taken 30 give 75.
    return with(std::move(field),
                [rows = *this, added = std::move(added), taken = std::move(taken)](std::size_t row) {
                    Decimal sum;
                    for (const std::string& name : added) sum += rows.at(row, name).number();
                    for (const std::string& name : taken) sum -= rows.at(row, name).number();
                    return Value(sum);
                });
}

}  // namespace vurevidi
