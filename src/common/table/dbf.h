#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/table/memo_file.h"
#include "common/table/patch.h"
#include "common/table/row_set.h"

namespace vurevidi {

/// Whether a read sees the rows that are marked deleted.
enum class Marked { Hidden, Shown };

/// A DBF table with its memo file, in memory, exactly as the files hold it. It knows nothing of the disk:
/// `DataRoot` loads and saves it. Records count from 0 and include the marked ones. Field names
/// are stored in upper case and read in lower case.
class Dbf {
public:
    /// An empty table. `name` is what error messages call it.
    Dbf(std::string name, const FieldSpecs& fields);
    /// A table of these rows, in their own fields.
    Dbf(std::string name, const RowSet& rows);
    /// The same in the memory of `room`, whatever it holds, so that a run that writes many tables need not
    /// have fresh pages for each.
    Dbf(std::string name, const RowSet& rows, std::string room);
    /// Throws an `Error` that names the file when the bytes are no whole table.
    static Dbf parse(std::string name, std::string tableBytes, std::optional<std::string> memoBytes);
    /// The fields of a stored table, from its header alone: `firstBytes(count)` gives the first `count` bytes
    /// of the file.
    static FieldSpecs parseFields(std::string name,
                                  const std::function<std::string(std::size_t)>& firstBytes);

    const std::string& name() const { return name_; }
    const FieldSpecs& fields() const { return fields_; }
    std::optional<std::size_t> find(std::string_view field) const { return findField(fields_, field); }
    bool has(std::string_view field) const { return find(field).has_value(); }
    std::size_t size() const { return size_; }

    /// Texts come without their trailing blanks, and a field of an unknown type as an empty text.
    Value get(std::size_t record, std::size_t field) const;
    Value get(std::size_t record, std::string_view field) const { return get(record, position(field)); }
    bool isMarked(std::size_t record) const { return recordAt(record)[0] == '*'; }
    /// A copy of the rows.
    RowSet rows(Marked marked = Marked::Hidden) const;

    /// Converts the value to the field's type. A text is cut at a character boundary. A number is rounded
    /// to the field's decimals and gives up more of them to fit; if it still does not, that is an `Error`.
    void set(std::size_t record, std::size_t field, const Value& value);
    void set(std::size_t record, std::string_view field, const Value& value) {
        set(record, position(field), value);
    }
    /// Appends a blank record and returns its number.
    std::size_t append();
    /// Appends every row, each value into the field of the same name; other values are dropped.
    void appendByName(const RowSet& rows);
    /// A large set of typed rows is written in stretches of this many records, on several threads.
    static constexpr std::size_t recordsPerStretch = 2048;
    void setMarked(std::size_t record, bool marked);
    /// Drops the marked records.
    void pack();
    /// Puts the records in this order, which names each of them once. Their bytes move as they are, with
    /// the fields that this program does not read.
    void reorder(const std::vector<std::size_t>& order);
    void clear();

    /// Gives the table exactly these fields. Values are carried by name and converted as `set` does; rows
    /// keep their order and marks. Asking for the fields it has changes nothing.
    void restructure(const FieldSpecs& fields);
    /// Adds, after the last field, those that the table lacks by name. Returns whether it lacked any.
    bool addMissing(const FieldSpecs& fields);
    /// Gives the named fields this type and size, and adds those that the table lacks.
    void alter(const FieldSpecs& fields);
    /// Like `alter`, but a field never loses width, whole digits or decimals.
    void widen(const FieldSpecs& fields);
    /// Whether a table of the `stored` fields is left exactly as it is by `addMissing(layout)` and then
    /// `alter(resized)`, so that it need not be read to be upgraded.
    static bool isComplete(const FieldSpecs& stored, const FieldSpecs& layout, const FieldSpecs& resized);

    /// For each field of a row type, its position in this table, if it is there.
    using Mapping = std::vector<std::optional<std::size_t>>;
    Mapping mapping(const FieldSpecs& fields) const;
    void readRow(std::size_t record, const RowLayout& layout, const Mapping& mapping, void* row) const;
    /// Writes the members in which `row` differs from `before`. Without `before`, all are written.
    /// A value for a field that the table lacks is an `Error`.
    void writeRow(std::size_t record, const RowLayout& layout, const Mapping& mapping, const void* row,
                  const void* before);

    const std::string& tableBytes() const { return bytes_; }
    /// The size of the file of a new table of these fields and this many records.
    static std::size_t bytesFor(const FieldSpecs& fields, std::size_t records);
    /// Hands over the table's bytes, and with them its memory; the table is of no more use.
    std::string takeTableBytes() && { return std::move(bytes_); }
    /// Null when the table has no memo field.
    const MemoFile* memoFile() const { return memo_ ? &*memo_ : nullptr; }

    /// Rises whenever records move, vanish, change their mark or get other fields.
    std::uint64_t generation() const { return generation_; }
    /// The records set or appended in this generation, oldest first. One may be named more than once.
    const std::vector<std::size_t>& touched() const { return touched_; }

    /// What must be written to bring the files up to date.
    struct Unsaved {
        bool wholeFiles = false;
        std::vector<Patch> table, memo;
    };
    bool hasUnsavedChanges() const {
        return rewritten_ || cellChanged_ || savedTouches_ < touched_.size() || !remarked_.empty();
    }
    /// Stamps the header with the day, and hands over the changes, which then count as saved.
    Unsaved takeUnsaved(Date today);

private:
    Dbf() = default;
    /// With the flags and counters of `tails` (see `descriptorTails_`) where they are not empty.
    Dbf(std::string name, const FieldSpecs& fields, const std::vector<std::string>& tails, char version);
    /// A table of these fields with the flags of those that it has already, at `sources`.
    Dbf emptyWithFlags(const FieldSpecs& fields, const Mapping& sources) const;
    void readHeader();
    void readField(std::string_view descriptor, std::size_t& offset, int& nullBits);
    std::size_t position(std::string_view field) const;
    const char* recordAt(std::size_t record) const;
    char* recordAt(std::size_t record) { return const_cast<char*>(std::as_const(*this).recordAt(record)); }
    void resize(std::size_t records);
    void startGeneration();

    // One cell. These leave `touched_` to their callers.
    bool isNull(std::size_t record, std::size_t field) const;
    /// Marks a cell null, when its field may be.
    void setNull(std::size_t record, std::size_t field);
    std::string_view cell(std::size_t record, std::size_t field) const;
    std::string_view textAt(std::size_t record, std::size_t field) const;
    Decimal numberAt(std::size_t record, std::size_t field) const;
    /// The stored digits of a cell of an N or F field.
    Decimal numberIn(std::string_view stored, std::size_t field) const;
    std::uint32_t memoBlock(std::size_t record, std::size_t field) const;
    void setValue(std::size_t record, std::size_t field, const Value& value);
    void setMember(std::size_t record, std::size_t field, const RowLayout& layout, const void* row,
                   std::size_t member);
    void setText(std::size_t record, std::size_t field, std::string_view bytes);
    void setNumber(std::size_t record, std::size_t field, Decimal number);
    void setMemoBlock(std::size_t record, std::size_t field, std::uint32_t block);
    /// The same for a record that was just appended, blank and with no null marks: straight into its
    /// bytes, with nothing compared.
    void putValue(std::size_t record, std::size_t field, const Value& value);
    /// `start` is where the record's bytes begin.
    void putMember(std::size_t record, char* start, std::size_t field, const RowLayout& layout,
                   const void* row, std::size_t member);

    enum class Align { Left, Right };
    /// How a cell spells a value: bytes no wider than the field, and the side that they keep to.
    struct Spelling {
        std::string_view bytes;
        Align align = Align::Left;
    };
    /// Where a spelling is made.
    using Room = std::array<char, Decimal::fixedRoom(255)>;
    Spelling spelledNumber(std::size_t field, Decimal number, Room& room) const;
    static Spelling spelledDate(Date date, Room& room);
    /// Spells the value for any field but a memo, which takes it into its file, and hands the spelling to
    /// `write`. A field of a type that is not read keeps its bytes.
    template <class Write>
    void spellValue(std::size_t record, std::size_t field, const Value& value, Write write);
    /// Writes the spelling into a cell that must get other bytes only if it differs, and notes the change.
    void store(std::size_t record, std::size_t field, Spelling spelling);
    /// Writes it without a look at what the cell held.
    void put(char* record, std::size_t field, Spelling spelling);
    void noteChange(std::size_t record);
    /// Writes typed rows with memos into the new records from `first` on: each pair of `columns` is a
    /// field and its member.
    void fillBesideMemos(const RowSet& rows, std::size_t first,
                         const std::vector<std::pair<std::size_t, std::size_t>>& columns);

    std::string name_;
    std::string bytes_;
    std::optional<MemoFile> memo_;
    FieldSpecs fields_;
    struct Place {
        std::size_t offset = 0, width = 0;
        /// The field's bit in the null flags, when it may be null.
        int nullBit = -1;
    };
    std::vector<Place> places_;
    /// Of each field, the bytes of its descriptor from its flags on: whether it may be null, holds bytes
    /// that no code page applies to, or counts itself up, with the next number and the step.
    std::vector<std::string> descriptorTails_;
    std::size_t nullFlagsOffset_ = 0;
    std::size_t headerSize_ = 0, recordSize_ = 0, size_ = 0;
    std::string blankRecord_;

    std::uint64_t generation_ = 0;
    std::vector<std::size_t> touched_;
    std::size_t savedTouches_ = 0;
    std::set<std::size_t> remarked_;
    bool rewritten_ = false;
    /// Whether a cell got other bytes since `noteChange`.
    bool cellChanged_ = false;
};

}  // namespace vurevidi
