#pragma once

#include <functional>
#include <memory>

#include "common/table/fields.h"

namespace vurevidi {

/// Rows of any type, read by position and field: what layouts print and workbooks and work tables are
/// written from. Copies share the rows, and nothing changes them.
class RowSet {
public:
    using Reader = std::function<Value(std::size_t row, std::size_t field)>;

    /// No fields and no rows.
    RowSet() = default;
    RowSet(FieldSpecs fields, std::size_t size, Reader reader);
    /// For a table whose fields are known only at run time.
    RowSet(FieldSpecs fields, std::vector<std::vector<Value>> rows);

    /// Keeps the rows; move them in to save the copy.
    template <RowType Row>
    RowSet(std::vector<Row> rows) {
        auto kept = std::make_shared<const std::vector<Row>>(std::move(rows));
        *this = over(*kept);
        owner_ = std::move(kept);
    }

    /// Copies nothing, so the rows must outlive the set and stay as they are.
    template <RowType Row>
    static RowSet over(const std::vector<Row>& rows) {
        return RowSet(layoutOf<Row>(), rows.data(), sizeof(Row), rows.size());
    }

    template <RowType Row>
    static RowSet of(Row row) {
        return std::vector<Row>{std::move(row)};
    }

    const FieldSpecs& fields() const { return fields_; }
    std::size_t size() const { return size_; }
    Value at(std::size_t row, std::size_t field) const;
    /// Throws `Error` when there is no such field.
    Value at(std::size_t row, std::string_view name) const;

    /// Only the named fields, in the order given.
    RowSet select(const std::vector<std::string>& names) const;
    /// With one more field, computed from the row's position.
    RowSet with(FieldSpec field, std::function<Value(std::size_t row)> value) const;
    /// With one more number field: the `added` fields of the row less its `taken` ones.
    RowSet withSum(FieldSpec field, std::vector<std::string> added,
                   std::vector<std::string> taken = {}) const;

    /// The layout and address of a typed row, for writers that want to skip `Value`; null for other sets.
    const RowLayout* layout() const { return layout_; }
    const void* typedRow(std::size_t row) const { return first_ + row * stride_; }
    /// The position in the layout of the member that a field of a typed set shows.
    std::size_t memberOf(std::size_t field) const { return members_.empty() ? field : members_[field]; }

private:
    RowSet(const RowLayout& layout, const void* first, std::size_t stride, std::size_t size);

    FieldSpecs fields_;
    std::size_t size_ = 0;
    Reader reader_;
    const RowLayout* layout_ = nullptr;
    const char* first_ = nullptr;
    std::size_t stride_ = 0;
    /// Of a typed set that shows only some members, those members; empty when it shows them all.
    std::vector<std::size_t> members_;
    std::shared_ptr<const void> owner_;
};

}  // namespace vurevidi
