// The cells of a DBF file: how each type of field spells its value.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "common/table/bytes.h"
#include "common/table/dbf.h"
#include "common/value/code_page.h"

namespace vurevidi {
namespace {

// Only the tail is cut, so blanks at the front stay and a cell of nothing but padding comes out
// empty. The second loop takes what the steps of eight leave over, and any NULs mixed in.
std::string_view withoutPadding(std::string_view cell) {
    // Wide fields are mostly blanks, so they are skipped a word at a time.
    constexpr std::string_view blanks = "        ";
    while (cell.ends_with(blanks)) cell.remove_suffix(blanks.size());
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\0')) cell.remove_suffix(1);
    return cell;
}

/// Blanks and asterisks read as 0. A number that once had to be squeezed reads like "1.5E+9".
Decimal storedNumber(std::string_view cell) {
    // "1.5E+9" gives 1.5 here and 9 as the exponent, so the loop multiplies by ten nine times; a
    // negative exponent multiplies by 0.1 instead.
    Decimal number = Decimal::leading(cell);
    if (const std::size_t mark = cell.find('E'); mark != std::string_view::npos && !number.isZero()) {
        const Decimal exponent = Decimal::leading(cell.substr(mark + 1));
        for (Decimal step = 0; step < exponent.abs(); step += 1) number *= exponent > 0 ? 10 : 0.1_dec;
    }
    return number;
}

// 20240315 splits into 2024, 202403 % 100 = 3 and 15. `from_chars` leaves `digits` at 0 when the
// cell starts with a blank, and digits that form no date fall back to `Date()`.
Date storedDate(std::string_view cell) {
    int digits = 0;
    std::from_chars(cell.data(), cell.data() + cell.size(), digits);
    return Date::fromGregorian(digits / 10000, digits / 100 % 100, digits % 100).value_or(Date());
}

}  // namespace

// Bits count from the lowest one of the first flag byte: bit 10 is bit 2 of byte 1. A field that
// cannot be null has -1 here, and the flags are not looked at.
bool Dbf::isNull(std::size_t record, std::size_t field) const {
    const int bit = places_[field].nullBit;
    return bit >= 0 && (recordAt(record)[nullFlagsOffset_ + bit / 8] >> bit % 8 & 1) != 0;
}

// Only the flag changes. The cell keeps its old bytes, which `cell` hides from then on.
void Dbf::setNull(std::size_t record, std::size_t field) {
    const int bit = places_[field].nullBit;
    if (bit >= 0) recordAt(record)[nullFlagsOffset_ + bit / 8] |= char(1 << bit % 8);
}

// A null cell is read from the blank record at the same offset, so callers get an ordinary blank
// or zero and need not ask about nulls. The view owns no bytes and must not be kept while the
// table changes.
std::string_view Dbf::cell(std::size_t record, std::size_t field) const {
    const Place& place = places_.at(field);
    return {(isNull(record, field) ? blankRecord_.data() : recordAt(record)) + place.offset, place.width};
}

// Block 0 means that there is no memo. Blanks are tested first, because four of them read as a
// binary number would give 0x20202020.
std::uint32_t Dbf::memoBlock(std::size_t record, std::size_t field) const {
    const std::string_view block = cell(record, field);
    if (block.find_first_not_of(' ') == std::string_view::npos) return 0;
    return std::uint32_t(block.size() == 4 ? bytes::readLittle(block, 0, 4)
                                           : Decimal::leading(block).toInt());
}

std::string_view Dbf::textAt(std::size_t record, std::size_t field) const {
    return fields_[field].type == 'M' ? memo_->read(memoBlock(record, field))
                                      : withoutPadding(cell(record, field));
}

// The cast to a signed type matters: the bytes FF FF FF FF must read as -1 and not as 4294967295.
Decimal Dbf::numberAt(std::size_t record, std::size_t field) const {
    const std::string_view stored = cell(record, field);
    if (fields_[field].type == 'I') return std::int32_t(bytes::readLittle(stored, 0, 4));
    return numberIn(stored, field);
}

// `storedNumber` does not know where its cell lies, so its errors are thrown anew here with the
// names of the table and the field.
Decimal Dbf::numberIn(std::string_view stored, std::size_t field) const {
    try {
        return storedNumber(stored);
    } catch (const Error&) {
        throw Error("資料檔「" + name_ + ".dbf」的欄位「" + fields_[field].name + "」含有無法讀取的數值。");
    }
}

Value Dbf::get(std::size_t record, std::size_t field) const {
    if (fields_.at(field).isNumber()) return numberAt(record, field);
    switch (fields_[field].type) {
        case 'C':
        case 'M': return Text::fromBytes(textAt(record, field));
        case 'D': return storedDate(cell(record, field));
        // Only the first character counts, so a blank or a "?" reads as false.
        case 'L': return cell(record, field).find_first_of("TtYy") == 0;
        default: return {};
    }
}

// `mapping` gives each member the index of its field, or nothing, in which case the member keeps
// what `row` already holds. The indices are not checked, so the mapping must belong to this table.
void Dbf::readRow(std::size_t record, const RowLayout& layout, const Mapping& mapping, void* row) const {
    // Straight from the record's bytes into the members: the common pairs of field and member skip the
    // detour through Value, and a cell is looked up once.
    const char* const start = recordAt(record);
    for (std::size_t member = 0; member < mapping.size(); ++member) {
        if (!mapping[member]) continue;
        const std::size_t field = *mapping[member];
        const Place& place = places_[field];
        const char type = fields_[field].type;
        const bool isNull =
            place.nullBit >= 0 && (start[nullFlagsOffset_ + place.nullBit / 8] >> place.nullBit % 8 & 1) != 0;
        const std::string_view stored((isNull ? blankRecord_.data() : start) + place.offset, place.width);
        void* target = layout.member(row, member);
        // Type 'I' is left out because its cell is four binary bytes, which `numberIn` would take
        // for digits; `get` reads it properly.
        const bool isNumber = type == 'N' || type == 'F';
        // In this switch `continue` means that the member is filled, while `break` means that
        // member and field are no common pair and leads to the general way below.
        switch (layout.kind(member)) {
            case Field::Kind::Text:
                if (type != 'C') break;
                static_cast<Text*>(target)->assignBytes(withoutPadding(stored));
                continue;
            case Field::Kind::Decimal:
                if (!isNumber) break;
                *static_cast<Decimal*>(target) = numberIn(stored, field);
                continue;
            case Field::Kind::Int64:
                if (!isNumber) break;
                *static_cast<std::int64_t*>(target) = numberIn(stored, field).toInt();
                continue;
            case Field::Kind::Int:
                if (!isNumber) break;
                *static_cast<int*>(target) = int(numberIn(stored, field).toInt());
                continue;
            case Field::Kind::Bool:
                if (type != 'L') break;
                *static_cast<bool*>(target) = stored.find_first_of("TtYy") == 0;
                continue;
            case Field::Kind::Date:
                if (type != 'D') break;
                *static_cast<Date*>(target) = storedDate(stored);
                continue;
        }
        // Memos arrive here, for example, and bools that are kept in number fields.
        layout.set(row, member, get(record, field));
    }
}

// The spelling must not be longer than the field, or the unsigned `gap` would wrap to a huge
// count. In a field of width 5, "42" aligned right has a gap of 3. The null flag and
// `cellChanged_` are left alone; `store` looks after those.
void Dbf::put(char* record, std::size_t field, Spelling spelling) {
    const Place& place = places_[field];
    char* cell = record + place.offset;
    const std::size_t gap = place.width - spelling.bytes.size();
    // A blank spelling may have no bytes at all to copy from.
    if (spelling.align == Align::Right) {
        std::memset(cell, ' ', gap);
        std::ranges::copy(spelling.bytes, cell + gap);
    } else {
        std::ranges::copy(spelling.bytes, cell);
        std::memset(cell + spelling.bytes.size(), ' ', gap);
    }
}

void Dbf::store(std::size_t record, std::size_t field, Spelling spelling) {
    const Place& place = places_[field];
    char* start = recordAt(record);
    // A null cell skips the comparison: its hidden bytes may equal the new spelling, yet clearing
    // the flag is a change in itself.
    if (isNull(record, field)) {
        start[nullFlagsOffset_ + place.nullBit / 8] &= char(~(1 << place.nullBit % 8));
    } else {
        const std::string_view now(start + place.offset, place.width);
        const std::size_t gap = place.width - spelling.bytes.size();
        const bool isRight = spelling.align == Align::Right;
        // With width 5, a cell of three blanks and "42", and the spelling "42" aligned right,
        // `gap` is 3, `spelled` is "42" and `blanks` is the rest, so nothing is written and
        // `cellChanged_` stays as it was.
        const std::string_view spelled = now.substr(isRight ? gap : 0, spelling.bytes.size());
        const std::string_view blanks = isRight ? now.substr(0, gap) : now.substr(spelling.bytes.size());
        if (spelled == spelling.bytes && blanks.find_first_not_of(' ') == std::string_view::npos) return;
    }
    put(start, field, spelling);
    cellChanged_ = true;
}

void Dbf::setMemoBlock(std::size_t record, std::size_t field, std::uint32_t block) {
    // The width must come from `places_`, which keeps the 4 or 10 of the file; `fields_` says 4
    // for both. In the wide form block 0 becomes blanks, which `memoBlock` reads as 0 again, and
    // the largest block, 4294967295, just fills the ten digits.
    const bool binary = places_[field].width == 4;
    const std::string spelled = binary ? bytes::little(block, 4) : block ? std::to_string(block) : "";
    store(record, field, {spelled, Align::Right});
}

// A memo is compared with its stored text first, so that saving the same text does not append it
// to the memo file again. Text fields are compared in `store`, after the cut.
void Dbf::setText(std::size_t record, std::size_t field, std::string_view bytes) {
    if (fields_[field].type == 'C') {
        store(record, field, {cp950::cut(bytes, places_[field].width)});
    } else if (bytes != textAt(record, field)) {
        setMemoBlock(record, field, bytes.empty() ? 0 : memo_->append(bytes));
    }
}

// The spelling points into `room`, so the caller must keep `room` until the bytes are copied.
Dbf::Spelling Dbf::spelledNumber(std::size_t field, Decimal number, Room& room) const {
    const FieldSpec& spec = fields_[field];
    if (spec.type == 'I') {
        // The limit is the same on both sides of zero, so -2147483648 is refused too. A negative
        // number wraps in the cast, -1 to FF FF FF FF, and `numberAt` turns it back.
        if (number.rounded().abs() <= std::numeric_limits<std::int32_t>::max()) {
            const auto whole = std::uint32_t(number.rounded().toInt());
            std::memcpy(room.data(), &whole, sizeof whole);
            return {{room.data(), sizeof whole}};
        }
    } else {
        // Decimals are given up one by one until the number fits: with width 6 and 2 decimals,
        // 1234.5 is first "1234.50", seven characters, and then "1234.5". If even the whole number
        // is too long, the error below is thrown.
        for (int decimals = spec.decimals; decimals >= 0; --decimals) {
            const std::size_t length = number.fixedInto(decimals, room.data());
            if (int(length) <= spec.width) return {{room.data(), length}, Align::Right};
        }
    }
    throw Error("數值 " + number.toString() + " 過大，資料檔「" + name_ + ".dbf」的欄位「" + spec.name +
                "」存不下。");
}

Dbf::Spelling Dbf::spelledDate(Date date, Room& room) {
    if (date.isEmpty()) return {};
    // Year, month and day in eight digits, with the zeros that lead a year before 1000.
    int digits = date.yyyymmdd();
    for (int at = 7; at >= 0; --at, digits /= 10) room[at] = char('0' + digits % 10);
    return {{room.data(), 8}};
}

void Dbf::setNumber(std::size_t record, std::size_t field, Decimal number) {
    Room room;
    store(record, field, spelledNumber(field, number, room));
}

// `write` must copy the spelling before it returns, since the bytes may lie in `room` or `text`,
// which end with this call.
template <class Write>
void Dbf::spellValue(std::size_t record, std::size_t field, const Value& value, Write write) {
    Room room;
    if (fields_.at(field).isNumber()) return write(spelledNumber(field, value.number(), room));
    switch (fields_[field].type) {
        case 'C': {
            const Text text = value.text();
            return write({cp950::cut(text.bytes(), places_[field].width)});
        }
        // Memos bypass `write`: the cell takes only a block number, and `setText` stores that
        // itself.
        case 'M': return setText(record, field, value.text().bytes());
        case 'D': return write(spelledDate(value.date(), room));
        case 'L': return write({value.as<bool>() ? "T" : "F"});
    }
    // A field of a type that is not read keeps its bytes.
}

void Dbf::setValue(std::size_t record, std::size_t field, const Value& value) {
    spellValue(record, field, value, [&](Spelling spelling) { store(record, field, spelling); });
}

void Dbf::setMember(std::size_t record, std::size_t field, const RowLayout& layout, const void* row,
                    std::size_t member) {
    const void* source = layout.member(row, member);
    if (layout.kind(member) == Field::Kind::Text && fields_[field].type == 'C') {
        setText(record, field, static_cast<const Text*>(source)->bytes());
    } else if (layout.kind(member) == Field::Kind::Decimal && fields_[field].isNumber()) {
        setNumber(record, field, *static_cast<const Decimal*>(source));
    } else {
        setValue(record, field, layout.get(row, member));
    }
}

// Overwrites without comparing and leaves the null flag as it is, except for memos, which still go
// through `store`. This suits a new record, whose flags are all clear.
void Dbf::putValue(std::size_t record, std::size_t field, const Value& value) {
    spellValue(record, field, value, [&](Spelling spelling) { put(recordAt(record), field, spelling); });
}

// `start` must be where `record` begins: the direct ways write through the pointer, the last line
// finds the record by its index.
void Dbf::putMember(std::size_t record, char* start, std::size_t field, const RowLayout& layout,
                    const void* row, std::size_t member) {
    // The common pairs of member and field go straight into the record; the others through `Value`. A new
    // record's texts and dates are blanks already, so only their bytes are written.
    const void* source = layout.member(row, member);
    const Place& place = places_[field];
    const char type = fields_[field].type;
    const bool isNumber = type == 'N' || type == 'F';
    Room room;
    switch (layout.kind(member)) {
        case Field::Kind::Text:
            if (type != 'C') break;
            {
                const std::string_view bytes =
                    cp950::cut(static_cast<const Text*>(source)->bytes(), place.width);
                // No padding is written. Over an old "ABCDE", the text "XY" would leave "XYCDE".
                std::memcpy(start + place.offset, bytes.data(), bytes.size());
            }
            return;
        case Field::Kind::Date:
            if (type != 'D') break;
            if (const Date date = *static_cast<const Date*>(source); !date.isEmpty())
                std::memcpy(start + place.offset, spelledDate(date, room).bytes.data(), 8);
            return;
        case Field::Kind::Decimal:
            if (!isNumber) break;
            // The number cells of a blank record already spell a zero, such as "0.00", so `put`
            // has to fill the full width.
            return put(start, field, spelledNumber(field, *static_cast<const Decimal*>(source), room));
        case Field::Kind::Int64:
            if (!isNumber) break;
            return put(start, field, spelledNumber(field, *static_cast<const std::int64_t*>(source), room));
        case Field::Kind::Int:
            if (!isNumber) break;
            return put(start, field, spelledNumber(field, *static_cast<const int*>(source), room));
        case Field::Kind::Bool: break;
    }
    putValue(record, field, layout.get(row, member));
}

}  // namespace vurevidi
