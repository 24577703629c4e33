/*
 * Builds, edits and reshapes a table held as one run of bytes: a header, then records of equal
 * size. Edits to single cells collect in `touched_` through `noteChange`, while anything that
 * moves or adds records in bulk goes through `startGeneration`, which drops those notes and flags
 * the whole table as rewritten. The field changes all end in `restructure`: `addMissing`, `alter`
 * and `widen` differ only in how `merged` settles a stored field against a wanted one. Bulk
 * appends size the table first and then fill the records, on several threads when the rows are
 * typed.
 */
#include "common/table/dbf.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "common/value/threads.h"

namespace vurevidi {
namespace {

// Names are left out, since callers have already paired the fields by name.
bool sameShape(const FieldSpec& a, const FieldSpec& b) {
    return a.type == b.type && a.width == b.width && a.decimals == b.decimals;
}

/// A field of a type that `get` does not read keeps its bytes, whatever size an upgrade asks of it.
bool isUnread(const FieldSpec& field) {
    return std::string_view("CMNFIDL").find(field.type) == std::string_view::npos;
}

// Numbers keep the larger whole part and the larger decimals separately: 3 whole digits with 2
// decimals against 5 with none gives 5 + 2 + 1 = 8 wide, the 1 being the point. Taking the larger
// width alone could cost whole digits.
FieldSpec widest(const FieldSpec& stored, FieldSpec wanted) {
    // A memo stays a memo when a text is wanted, because a text field would cut what is longer
    // than its width.
    if (isUnread(stored) || (stored.type == 'M' && wanted.type == 'C')) return stored;
    if (stored.type != wanted.type || (!wanted.isNumber() && wanted.type != 'C')) return wanted;
    const int whole = std::max(stored.wholeDigits(), wanted.wholeDigits());
    wanted.decimals = std::max(stored.decimals, wanted.decimals);
    wanted.width = whole + (wanted.decimals > 0 ? wanted.decimals + 1 : 0);
    return wanted;
}

/// `stored`, with each of `wanted` either added or settled against its namesake.
template <class Settle>
FieldSpecs merged(FieldSpecs stored, const FieldSpecs& wanted, Settle settle) {
    // Stored fields keep their places and new ones follow: A, B merged with B, C gives A, the
    // settled B, then C. The search runs over the growing list, so a name that comes twice in
    // `wanted` is settled against its first entry, not added again.
    for (const FieldSpec& field : wanted) {
        if (const auto namesake = findField(stored, field.name)) {
            stored[*namesake] = settle(stored[*namesake], field);
        } else {
            stored.push_back(field);
        }
    }
    return stored;
}

}  // namespace

Dbf::Dbf(std::string name, const RowSet& rows) : Dbf(std::move(name), rows.fields()) {
    appendByName(rows);
}

Dbf::Dbf(std::string name, const RowSet& rows, std::string room) : Dbf(std::move(name), rows.fields()) {
    // Assigning copies the new table's few bytes into the memory that `room` already has, and the
    // swap then makes that memory the table's own before the rows are added.
    room.assign(bytes_);
    bytes_.swap(room);
    appendByName(rows);
}

std::size_t Dbf::position(std::string_view field) const {
    if (const auto found = find(field)) return *found;
    throw Error("資料檔「" + name_ + ".dbf」沒有「" + std::string(field) + "」欄位。");
}

// Both overloads come through this check, so a record number out of range throws instead of
// reaching other bytes. The message counts from 1: record 4 is reported as 5.
const char* Dbf::recordAt(std::size_t record) const {
    if (record >= size_)
        throw Error("資料檔「" + name_ + ".dbf」沒有第 " + std::to_string(record + 1) + " 筆。");
    return bytes_.data() + headerSize_ + record * recordSize_;
}

RowSet Dbf::rows(Marked marked) const {
    // The cell reader shares ownership of this copy, so the rows outlive the table and do not see
    // its later changes. Packing the copy makes row numbers run without gaps and leaves the marks
    // here alone.
    const auto copy = std::make_shared<Dbf>(*this);
    if (marked == Marked::Hidden) copy->pack();
    return {fields_, copy->size(),
            [copy](std::size_t row, std::size_t field) { return copy->get(row, field); }};
}

Dbf::Mapping Dbf::mapping(const FieldSpecs& fields) const {
    Mapping positions;
    for (const FieldSpec& field : fields) positions.push_back(find(field.name));
    return positions;
}

// The flag is taken and cleared in one step, so a record whose cells got the bytes they already
// had is not noted, and the next record does not inherit the flag.
void Dbf::noteChange(std::size_t record) {
    if (std::exchange(cellChanged_, false)) touched_.push_back(record);
}

void Dbf::set(std::size_t record, std::size_t field, const Value& value) {
    setValue(record, field, value);
    noteChange(record);
}

void Dbf::writeRow(std::size_t record, const RowLayout& layout, const Mapping& mapping, const void* row,
                   const void* before) {
    for (std::size_t member = 0; member < mapping.size(); ++member) {
        if (before && layout.same(row, before, member)) continue;
        // A member without a field is passed over while it is blank. With a value, `position` is
        // called for the error it throws, so the value is not lost silently.
        if (mapping[member] || !layout.get(row, member).isBlank()) {
            const std::size_t field =
                mapping[member] ? *mapping[member] : position(layout.specs()[member].name);
            setMember(record, field, layout, row, member);
        }
    }
    // Once for the whole row: a record with five changed cells is noted once.
    noteChange(record);
}

std::size_t Dbf::append() {
    resize(size_ + 1);
    // Noted directly, since adding a blank record does not depend on a cell having changed.
    touched_.push_back(size_ - 1);
    return size_ - 1;
}

void Dbf::appendByName(const RowSet& rows) {
    if (rows.size() == 0) return;
    // The whole table counts as rewritten from here, so the new records need no entries in
    // `touched_`.
    startGeneration();
    const Mapping targets = mapping(rows.fields());
    const std::size_t first = size_;
    // All growth happens before the fill. The fill works with pointers into `bytes_`, which a
    // later resize could move.
    resize(size_ + rows.size());
    // The records are new, so every cell is written once, straight from the row.
    const RowLayout* layout = rows.layout();
    // Each pair is the target field and where its value comes from: the member for typed rows,
    // else the column of the set. Columns without a namesake are left out here.
    std::vector<std::pair<std::size_t, std::size_t>> columns;
    bool fillsMemos = false;
    for (std::size_t source = 0; source < targets.size(); ++source) {
        if (!targets[source]) continue;
        columns.emplace_back(*targets[source], layout ? rows.memberOf(source) : source);
        fillsMemos |= fields_[*targets[source]].type == 'M';
    }
    const auto fill = [&](std::size_t from, std::size_t to) {
        for (std::size_t row = from; row < to; ++row) {
            const std::size_t record = first + row;
            char* start = bytes_.data() + headerSize_ + record * recordSize_;
            for (const auto& [field, source] : columns) {
                if (layout) {
                    putMember(record, start, field, *layout, rows.typedRow(row), source);
                } else {
                    putValue(record, field, rows.at(row, source));
                }
            }
        }
    };
    // Typed rows go into their records in stretches on several threads, each into its own records, which
    // have their places already. An untyped set may compute its cells in ways that are not safe to share, so
    // it is written on this thread.
    if (!layout) {
        fill(0, rows.size());
    } else if (!fillsMemos) {
        inStretches(rows.size(), recordsPerStretch, fill, {.itemsPerThread = 2});
    } else {
        fillBesideMemos(rows, first, columns);
    }
    // A flag left standing would make the next `noteChange` name a record that did not change.
    cellChanged_ = false;
}

void Dbf::fillBesideMemos(const RowSet& rows, std::size_t first,
                          const std::vector<std::pair<std::size_t, std::size_t>>& columns) {
    // A memo grows in one file in order, so the memo fields are written on this thread, record by record,
    // while the other fields go into their records in stretches on the others. Each part stops at its first
    // failure, and the one thrown is the one that a fill in order would have met first.
    std::vector<std::size_t> memos, others;
    // Both lists hold indexes into `columns`, not field numbers, so that failures from either part
    // can be compared by the same order.
    for (std::size_t column = 0; column < columns.size(); ++column)
        (fields_[columns[column].first].type == 'M' ? memos : others).push_back(column);
    struct Failure {
        // The largest values stand for no failure, and so sort after every real one.
        std::size_t row = std::size_t(-1), column = std::size_t(-1);
        std::exception_ptr error;
    };
    // Rounds up: 5000 rows make 3 stretches of 2048, the last of 904. Item 0 is the memo part, so
    // item 3 starts at row 4096. Each item has its own entry in `failures`, and no two threads
    // write to the same one.
    const std::size_t stretches = (rows.size() + recordsPerStretch - 1) / recordsPerStretch;
    std::vector<Failure> failures(stretches + 1);
    const auto fill = [&](std::size_t from, std::size_t to, const std::vector<std::size_t>& which,
                          Failure& failure) {
        for (std::size_t row = from; row < to; ++row) {
            const std::size_t record = first + row;
            char* start = bytes_.data() + headerSize_ + record * recordSize_;
            for (const std::size_t column : which) {
                try {
                    putMember(record, start, columns[column].first, *rows.layout(), rows.typedRow(row),
                              columns[column].second);
                } catch (...) {
                    failure = {row, column, std::current_exception()};
                    return;
                }
            }
        }
    };
    onThreads(stretches + 1,
              [&](std::size_t item) {
                  if (item == 0) return fill(0, rows.size(), memos, failures[0]);
                  const std::size_t from = (item - 1) * recordsPerStretch;
                  fill(from, std::min(rows.size(), from + recordsPerStretch), others, failures[item]);
              },
              {.itemsPerThread = 2, .firstOnCallingThread = true});
    // Row decides first, then column: a memo that failed at row 10, column 4 gives way to another
    // field that failed at row 10, column 1.
    const Failure& earliest = *std::ranges::min_element(
        failures, {}, [](const Failure& failure) { return std::pair(failure.row, failure.column); });
    if (earliest.error) std::rethrow_exception(earliest.error);
}

void Dbf::setMarked(std::size_t record, bool marked) {
    // Setting the mark it already has must not raise the generation, which tells others that their
    // view of the records is out of date.
    if (isMarked(record) == marked) return;
    recordAt(record)[0] = marked ? '*' : ' ';
    // Kept apart from `touched_`, which stays valid because no record moves; this is why
    // `startGeneration` is not used here.
    remarked_.insert(record);
    ++generation_;
}

// Must accompany every change that gives records new numbers: the old entries in `touched_` and
// `remarked_` would then name other records. `savedTouches_` counts into `touched_` and so returns
// to 0 with it.
void Dbf::startGeneration() {
    ++generation_;
    touched_.clear();
    savedTouches_ = 0;
    remarked_.clear();
    rewritten_ = true;
}

void Dbf::pack() {
    std::size_t kept = 0;
    for (std::size_t record = 0; record < size_; ++record) {
        if (isMarked(record)) continue;
        // Records slide down in place. `kept` never passes `record`, so nothing unread is
        // overwritten: of 5 records with 1 and 3 marked, 2 moves to 1 and 4 to 2, leaving 3.
        if (kept != record) std::memcpy(recordAt(kept), recordAt(record), recordSize_);
        ++kept;
    }
    if (kept == size_) return;
    startGeneration();
    resize(kept);
}

void Dbf::reorder(const std::vector<std::size_t>& order) {
    std::string records;
    records.reserve(size_ * recordSize_);
    // Gathered apart, so that a bad record number or a wrong count throws before the table has
    // changed.
    for (const std::size_t record : order) records.append(recordAt(record), recordSize_);
    if (order.size() != size_) throw Error("資料檔「" + name_ + ".dbf」的排序未涵蓋每一筆。");
    startGeneration();
    bytes_.replace(headerSize_, records.size(), records);
}

void Dbf::clear() {
    if (size_ == 0) return;
    startGeneration();
    resize(0);
    // With no records left, nothing refers to the old memo blocks, so the memo file starts anew.
    if (memo_) memo_.emplace(name_ + ".fpt");
}

void Dbf::restructure(const FieldSpecs& fields) {
    const Mapping sources = mapping(fields);
    const auto isCarriedAsItIs = [&](std::size_t field) {
        return sources[field] && sameShape(fields[field], fields_[*sources[field]]);
    };
    bool changes = fields.size() != fields_.size();
    for (std::size_t field = 0; field < fields.size(); ++field) {
        // A field that merely changes its place counts too, since its bytes must move within each
        // record.
        changes |= sources[field] != field || !isCarriedAsItIs(field);
    }
    if (!changes) return;

    Dbf next = emptyWithFlags(fields, sources);
    // Memo cells hold block numbers, and those carried over below still point into this file, so
    // it has to come along.
    if (memo_ && next.memo_) next.memo_ = memo_;
    next.resize(size_);
    for (std::size_t record = 0; record < size_; ++record) {
        next.recordAt(record)[0] = recordAt(record)[0];
        for (std::size_t field = 0; field < fields.size(); ++field) {
            if (!sources[field]) continue;
            const std::size_t source = *sources[field];
            if (!isCarriedAsItIs(field)) {
                next.setValue(record, field, get(record, source));
            } else if (places_[source].width == next.places_[field].width) {
                // Copies the bytes unread, which also preserves fields of types that `get` cannot
                // convert.
                next.store(record, field, {cell(record, source)});
            } else {
                // Same shape, yet another width within the record: the block number is written
                // anew to fit, and the memo text stays where it is.
                next.setMemoBlock(record, field, memoBlock(record, source));
            }
            if (isNull(record, source)) next.setNull(record, field);
        }
    }
    next.cellChanged_ = false;
    // The new table has its own counter. Continuing from the old one makes the change visible to
    // whoever compares generations.
    next.generation_ = generation_ + 1;
    *this = std::move(next);
}

bool Dbf::addMissing(const FieldSpecs& fields) {
    const std::size_t before = fields_.size();
    restructure(merged(fields_, fields, [](const FieldSpec& stored, const FieldSpec&) { return stored; }));
    // Stored fields are all kept, so the count grows exactly when a name was lacking.
    return fields_.size() > before;
}

void Dbf::alter(const FieldSpecs& fields) {
    restructure(merged(fields_, fields, [](const FieldSpec& stored, const FieldSpec& wanted) {
        return isUnread(stored) ? stored : wanted;
    }));
}

bool Dbf::isComplete(const FieldSpecs& stored, const FieldSpecs& layout, const FieldSpecs& resized) {
    const auto has = [&](const FieldSpec& field) { return findField(stored, field.name).has_value(); };
    const auto isSized = [&](const FieldSpec& field) {
        const auto namesake = findField(stored, field.name);
        // Has to accept the same fields that `alter` leaves alone, unread types included, or a
        // table would be read for an upgrade that changes nothing.
        return namesake && (isUnread(stored[*namesake]) || sameShape(stored[*namesake], field));
    };
    return std::ranges::all_of(layout, has) && std::ranges::all_of(resized, isSized);
}

void Dbf::widen(const FieldSpecs& fields) {
    restructure(merged(fields_, fields, widest));
}

}  // namespace vurevidi
