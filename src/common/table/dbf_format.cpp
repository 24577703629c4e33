// The header of a DBF file: reading it, writing it and keeping it up to date.
#include <algorithm>

#include "common/table/bytes.h"
#include "common/table/dbf.h"
#include "common/table/files.h"
#include "common/value/code_page.h"
#include "common/value/threads.h"

namespace vurevidi {
namespace {

constexpr std::size_t prologueSize = 32, descriptorSize = 32, backlinkSize = 263;
constexpr std::size_t dateAt = 1, countAt = 4, headerSizeAt = 8, recordSizeAt = 10, flagsAt = 28,
                      codePageAt = 29;
constexpr std::size_t typeAt = 11, offsetAt = 12, widthAt = 16, decimalsAt = 17, fieldFlagsAt = 18;
constexpr std::size_t maxFields = 255, maxNameBytes = 10;
constexpr char writtenVersion = 0x30, countingVersion = 0x31, codePage950 = 0x78;
constexpr char hasIndexFlag = 0x01, hasMemoFlag = 0x02, nullableFlag = 0x02;
constexpr char endOfFields = 0x0D, endOfFile = 0x1A;
constexpr char nullFlagsType = '0', nullFlagsFlags = 0x05;
constexpr std::string_view nullFlagsName = "_NullFlags";
constexpr std::string_view readableVersions = "\x03\x30\x31\xF5";
/// Tables of other generations, which are whole but which this program cannot read.
constexpr std::string_view otherVersions = "\x02\x04\x32\x83\x8B\x8C";
/// Beyond this many separate runs of records, writing the table anew is quicker than patching it.
constexpr std::size_t maxPatches = 2000;

[[noreturn]] void damaged(const std::string& name) {
    throw Error("資料檔「" + name + ".dbf」已損毀或格式不符，請由備份還原。");
}

[[noreturn]] void unsupported(const std::string& name, char version) {
    static constexpr char digits[] = "0123456789ABCDEF";
    const std::string hex{'0', 'x', digits[std::uint8_t(version) >> 4], digits[version & 0xF]};
    throw Error("資料檔「" + name + ".dbf」是版本 " + hex +
                " 的 DBF 檔，本系統不支援這個版本；請先將它轉存為版本 0x03 或 0x30 的 DBF 檔。");
}

bool livesInMemoFile(const FieldSpec& field) {
    return std::string_view("MGPW").find(field.type) != std::string_view::npos;
}

bool isSoundSize(const FieldSpec& field) {
    if (livesInMemoFile(field)) return field.width == 4 || field.width == 10;
    switch (field.type) {
        case 'D': return field.width == 8;
        case 'L': return field.width == 1;
        case 'I': return field.width == 4;
        case 'N':
        case 'F': return field.width > field.decimals && field.width <= 255;
        default: return field.width > 0 && field.width <= 255;
    }
}

std::string descriptorOf(const std::string& table, const FieldSpec& field, std::size_t offset) {
    std::string descriptor = Text(field.name).upper().bytes();
    if (descriptor.empty() || descriptor.size() > maxNameBytes || !isSoundSize(field)) {
        throw Error("資料檔「" + table + ".dbf」的欄位「" + field.name + "」名稱或寬度不合規定。");
    }
    descriptor.resize(descriptorSize);
    descriptor[typeAt] = field.type;
    descriptor.replace(offsetAt, 4, bytes::little(offset, 4));
    descriptor[widthAt] = char(field.width);
    descriptor[decimalsAt] = char(field.decimals);
    return descriptor;
}

}  // namespace

Dbf::Dbf(std::string name, const FieldSpecs& fields) : Dbf(std::move(name), fields, {}, writtenVersion) {}

Dbf::Dbf(std::string name, const FieldSpecs& fields, const std::vector<std::string>& tails, char version)
    : name_(std::move(name)), rewritten_(true) {
    if (fields.empty() || fields.size() > maxFields)
        throw Error("資料檔「" + name_ + ".dbf」的欄位數不合規定。");
    bytes_.resize(prologueSize);
    std::size_t offset = 1, nullable = 0;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (findField(fields, fields[field].name) != field) {
            throw Error("資料檔「" + name_ + ".dbf」的欄位「" + fields[field].name + "」重複。");
        }
        std::string descriptor = descriptorOf(name_, fields[field], offset);
        if (field < tails.size() && !tails[field].empty()) {
            descriptor.replace(fieldFlagsAt, descriptorSize - fieldFlagsAt, tails[field]);
            if (descriptor[fieldFlagsAt] & nullableFlag) ++nullable;
        }
        bytes_ += descriptor;
        offset += fields[field].width;
    }
    if (nullable > 0) {
        // The hidden field that holds a bit for each field that may be null, as its own writer names it.
        const std::size_t width = (nullable + 7) / 8;
        std::string descriptor(nullFlagsName);
        descriptor.resize(descriptorSize);
        descriptor[typeAt] = nullFlagsType;
        descriptor.replace(offsetAt, 4, bytes::little(offset, 4));
        descriptor[widthAt] = char(width);
        descriptor[fieldFlagsAt] = nullFlagsFlags;
        bytes_ += descriptor;
        offset += width;
    }
    bytes_ += endOfFields;
    bytes_.append(backlinkSize, '\0');
    bytes_[0] = version;
    bytes_[codePageAt] = codePage950;
    bytes_.replace(headerSizeAt, 2, bytes::little(bytes_.size(), 2));
    bytes_.replace(recordSizeAt, 2, bytes::little(offset, 2));
    if (std::ranges::any_of(fields, livesInMemoFile)) {
        bytes_[flagsAt] = hasMemoFlag;
        memo_.emplace(name_ + ".fpt");
    }
    readHeader();
}

std::size_t Dbf::bytesFor(const FieldSpecs& fields, std::size_t records) {
    std::size_t record = 1;
    for (const FieldSpec& field : fields) record += std::size_t(field.width);
    return prologueSize + fields.size() * descriptorSize + 1 + backlinkSize + records * record + 1;
}

Dbf Dbf::emptyWithFlags(const FieldSpecs& fields, const Mapping& sources) const {
    std::vector<std::string> tails(fields.size());
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (!sources[field]) continue;
        const std::size_t source = *sources[field];
        std::string& tail = tails[field] = descriptorTails_[source];
        // A field of another type keeps only whether it may be null, and it may when the table says so.
        if (fields[field].type != fields_[source].type) tail.assign(tail.size(), '\0');
        tail[0] = char(places_[source].nullBit >= 0 ? tail[0] | nullableFlag : tail[0] & ~nullableFlag);
    }
    // Only that generation keeps the counters of automatic numbers.
    return Dbf(name_, fields, tails, bytes_[0] == countingVersion ? countingVersion : writtenVersion);
}

Dbf Dbf::parse(std::string name, std::string tableBytes, std::optional<std::string> memoBytes) {
    Dbf table;
    table.name_ = std::move(name);
    table.bytes_ = std::move(tableBytes);
    table.readHeader();
    if (std::ranges::none_of(table.fields_, livesInMemoFile)) return table;

    if (!memoBytes) throw Error("找不到備註檔「" + table.name_ + ".fpt」，請由備份還原。");
    table.memo_.emplace(table.name_ + ".fpt", std::move(*memoBytes));
    // Damage shows now, and not halfway through some later save. A large table is looked at in stretches on
    // several threads, which only read; the error thrown is that of the earliest stretch that fails.
    constexpr std::size_t perStretch = 2048;
    for (std::size_t field = 0; field < table.fields_.size(); ++field) {
        if (table.fields_[field].type != 'M') continue;
        inStretches(table.size_, perStretch, [&](std::size_t first, std::size_t end) {
            for (std::size_t record = first; record < end; ++record) table.textAt(record, field);
        });
    }
    return table;
}

FieldSpecs Dbf::parseFields(std::string name, const std::function<std::string(std::size_t)>& firstBytes) {
    Dbf table;
    table.name_ = std::move(name);
    table.bytes_ = firstBytes(prologueSize);
    if (table.bytes_.size() == prologueSize) {
        table.bytes_ = firstBytes(bytes::readLittle(table.bytes_, headerSizeAt, 2));
        // The records are not read, so the header is taken as that of an empty table.
        if (table.bytes_.size() >= prologueSize) table.bytes_.replace(countAt, 4, 4, '\0');
    }
    table.readHeader();
    return table.fields_;
}

void Dbf::readHeader() {
    if (!bytes_.empty() && otherVersions.find(bytes_[0]) != std::string_view::npos) {
        unsupported(name_, bytes_[0]);
    }
    if (bytes_.size() < prologueSize || readableVersions.find(bytes_[0]) == std::string_view::npos) {
        damaged(name_);
    }
    const std::size_t count = bytes::readLittle(bytes_, countAt, 4);
    headerSize_ = bytes::readLittle(bytes_, headerSizeAt, 2);
    recordSize_ = bytes::readLittle(bytes_, recordSizeAt, 2);
    if (headerSize_ + count * recordSize_ > bytes_.size()) damaged(name_);

    std::size_t offset = 1;
    int nullBits = 0;
    blankRecord_ = " ";
    for (std::size_t at = prologueSize; at >= headerSize_ || bytes_[at] != endOfFields;
         at += descriptorSize) {
        if (at + descriptorSize > headerSize_) damaged(name_);
        readField(std::string_view(bytes_).substr(at, descriptorSize), offset, nullBits);
    }
    if (fields_.empty() || fields_.size() > maxFields || offset != recordSize_) damaged(name_);
    if (nullFlagsOffset_ == 0) {
        for (Place& place : places_) place.nullBit = -1;
    }
    size_ = count;
    resize(count);
}

void Dbf::readField(std::string_view descriptor, std::size_t& offset, int& nullBits) {
    const std::string_view name = descriptor.substr(0, std::min(descriptor.find('\0'), maxNameBytes));
    FieldSpec field{folded(Text::fromBytes(name).trimmed().utf8()), descriptor[typeAt],
                    std::uint8_t(descriptor[widthAt]), std::uint8_t(descriptor[decimalsAt])};
    // A name of bytes that are no characters of the code page could not be written back.
    if (!Text::fromUtf8(field.name)) damaged(name_);
    if (field.name.empty() || !isSoundSize(field)) damaged(name_);
    // Which of the two a reader or a writer would take is anybody's guess.
    if (findField(fields_, field.name)) {
        throw Error("資料檔「" + name_ + ".dbf」有兩個欄位都叫「" + field.name +
                    "」，無法分辨該用哪一個；請先更改其中一個的名稱。");
    }
    const std::size_t width = field.width;
    const std::size_t start = std::exchange(offset, offset + width);

    if (field.type == 'N' || field.type == 'F') {
        blankRecord_ += Text::fromBytes(Decimal().fixed(field.decimals)).paddedLeft(width).bytes();
    } else {
        const bool isPrintable = std::string_view("CDL").find(field.type) != std::string_view::npos ||
                                 (livesInMemoFile(field) && width == 10);
        blankRecord_.append(width, isPrintable ? ' ' : '\0');
    }

    if (field.type == nullFlagsType) {
        if (nullBits > int(width) * 8) damaged(name_);
        nullFlagsOffset_ = start;
        return;
    }
    const bool nullable = (descriptor[fieldFlagsAt] & nullableFlag) != 0 && nullFlagsOffset_ == 0;
    places_.push_back({start, width, nullable ? nullBits++ : -1});
    descriptorTails_.emplace_back(descriptor.substr(fieldFlagsAt));
    // Older versions spell a memo's block in ten digits; callers need not know.
    if (livesInMemoFile(field)) field.width = 4;
    if (field.type == 'C') field.decimals = 0;
    fields_.push_back(std::move(field));
}

void Dbf::resize(std::size_t records) {
    bytes_.resize(headerSize_ + std::min(size_, records) * recordSize_);
    if (records > size_ + 1) {
        const std::size_t held = bytes_.capacity(), needed = headerSize_ + records * recordSize_ + 1;
        bytes_.reserve(needed);
        // Fresh pages for the new records are waited for side by side before one thread makes them blank.
        if (bytes_.capacity() != held)
            touchFreshMemory(bytes_.data() + bytes_.size(), needed - bytes_.size());
    }
    for (; size_ < records; ++size_) bytes_ += blankRecord_;
    size_ = records;
    bytes_ += endOfFile;
    bytes_.replace(countAt, 4, bytes::little(size_, 4));
}

Dbf::Unsaved Dbf::takeUnsaved(Date today) {
    bytes_.replace(dateAt, 3, {char(today.year() % 100), char(today.month()), char(today.day())});
    // An index that some other program kept would be out of date now.
    bytes_[flagsAt] &= ~hasIndexFlag;

    std::set<std::size_t> records = std::exchange(remarked_, {});
    records.insert(touched_.begin() + std::exchange(savedTouches_, touched_.size()), touched_.end());
    Unsaved unsaved{std::exchange(rewritten_, false)};
    if (memo_) unsaved.memo = memo_->takeUnsaved();
    if (unsaved.wholeFiles) return {true};

    for (const std::size_t record : records) {
        const std::size_t start = headerSize_ + record * recordSize_;
        if (!records.contains(record - 1)) unsaved.table.push_back({start});
        const bool isLast = record + 1 == size_;
        unsaved.table.back().bytes.append(bytes_, start, recordSize_ + (isLast ? sizeof endOfFile : 0));
        if (unsaved.table.size() > maxPatches) return {true};
    }
    unsaved.table.push_back({0, bytes_.substr(0, prologueSize)});
    return unsaved;
}

}  // namespace vurevidi
