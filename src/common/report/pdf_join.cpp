/*
 * Joins several PDF files into one by copying their objects under new numbers and writing a new
 * page tree, cross-reference table and trailer. Each file is first read from its end: the trailer
 * and table give the place of every object, and from the catalog come the page tree and its pages.
 * Then a PartWriter for each file assigns numbers and streams the objects out, while Output counts
 * the bytes for the new table. Files are parsed strictly, and a form that the code does not know
 * is refused with an Error rather than carried over.
 */
#include "common/report/pdf_join.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "common/value/error.h"

namespace vurevidi::pdf {
namespace {

using namespace std::string_view_literals;

using Number = std::uint32_t;

/// How much of a part is read at once.
constexpr std::size_t window = 4 << 20;
// `goOn` is asked before objects 0, 256, 512 and so on of each part.
constexpr int objectsBetweenQuestions = 256;
/// The tail that holds `startxref` and its offset.
constexpr std::size_t tailLength = 1024;
/// The joined page tree; the parts' objects follow it.
constexpr Number pageTree = 1;
/// A part's own catalog and information, and what only they lead to, are not carried over.
constexpr Number leftOut = std::numeric_limits<Number>::max();

[[noreturn]] void refuse(const Path& part, const std::string& why) {
    throw Error("PDF 檔「" + part.string() + "」無法合併：" + why);
}

// The six characters that PDF counts as white space, the null byte among them.
bool isBlank(char c) {
    return c == '\0' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

bool isDelimiter(char c) {
    return std::string_view("()<>[]{}/%").find(c) != std::string_view::npos;
}

// Open and Close stand for arrays and braces as well as dictionaries, and String for both the
// `(...)` and the `<...>` form. Comments give no token.
enum class Kind { Integer, Word, Name, Open, Close, String };

// `text` points into the text that was split, so a token is valid only as long as that buffer.
// `renumbered` relies on this to find a token's place in the body.
struct Token {
    Kind kind;
    std::string_view text;
};

bool isInteger(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The tokens of an object's body, or of a trailer, up to the word `stream` or `endobj` (which the last
/// token then is) or the end.
std::vector<Token> tokensOf(const Path& part, std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const std::size_t start = at;
        if (isBlank(c)) {
            ++at;
            continue;
        }
        if (c == '%') {
            // Without a line end the search gives `npos`, which the minimum turns into the end of
            // the text.
            at = std::min(text.find_first_of("\r\n", at), text.size());
            continue;
        }
        Kind kind = Kind::Word;
        if (c == '(') {
            // Parentheses may nest, and a backslash takes the next character out of the count:
            // `(a\)b(c))` is one string that ends at its last character.
            int depth = 0;
            for (; at < text.size(); ++at) {
                if (text[at] == '\\') {
                    ++at;
                } else if (text[at] == '(') {
                    ++depth;
                } else if (text[at] == ')' && --depth == 0) {
                    break;
                }
            }
            // A backslash as the very last character moves `at` one past the size, hence `>=`.
            if (at >= text.size()) refuse(part, "字串沒有結束");
            ++at;
            kind = Kind::String;
        } else if (text.substr(at, 2) == "<<" || text.substr(at, 2) == ">>") {
            at += 2;
            kind = c == '<' ? Kind::Open : Kind::Close;
        } else if (c == '<') {
            at = text.find('>', at);
            if (at == text.npos) refuse(part, "字串沒有結束");
            ++at;
            kind = Kind::String;
        } else if (c == '[' || c == '{' || c == ']' || c == '}') {
            ++at;
            kind = c == '[' || c == '{' ? Kind::Open : Kind::Close;
        } else if (c == ')' || c == '>') {
            refuse(part, "格式不明");
        } else {
            ++at;
            while (at < text.size() && !isBlank(text[at]) && !isDelimiter(text[at])) ++at;
            kind = c == '/'                                    ? Kind::Name
                   : isInteger(text.substr(start, at - start)) ? Kind::Integer
                                                               : Kind::Word;
        }
        tokens.push_back({kind, text.substr(start, at - start)});
        // What follows `stream` is raw data that must not be read as tokens.
        if (kind == Kind::Word && (tokens.back().text == "stream" || tokens.back().text == "endobj")) break;
    }
    return tokens;
}

// Takes digits alone, down to the last character: "0000000017" gives 17. A sign, which `isInteger`
// lets through, is refused here, as is a number beyond 64 bits.
std::uint64_t numberOf(const Path& part, std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (fault != std::errc() || end != text.data() + text.size())
        refuse(part, "數字「" + std::string(text) + "」不明");
    return number;
}

// A reference such as `12 0 R` is three tokens, and `at` is the place of the last. Any index may
// be asked about.
bool isReference(const std::vector<Token>& tokens, std::size_t at) {
    return at >= 2 && tokens[at].kind == Kind::Word && tokens[at].text == "R" &&
           tokens[at - 1].kind == Kind::Integer && tokens[at - 2].kind == Kind::Integer;
}

/// The number of the reference whose `R` is at `at`.
Number referenceAt(const Path& part, const std::vector<Token>& tokens, std::size_t at) {
    const std::uint64_t number = numberOf(part, tokens[at - 2].text);
    // Keeps every number below the mark `leftOut`, so that the two cannot be confused.
    if (number >= leftOut) refuse(part, "物件編號過大");
    return Number(number);
}

/// The object that the value after `key` refers to, or 0.
Number referenceAfter(const Path& part, const std::vector<Token>& tokens, std::string_view key) {
    for (std::size_t at = 0; at + 3 < tokens.size(); ++at) {
        if (tokens[at].kind == Kind::Name && tokens[at].text == key) {
            if (!isReference(tokens, at + 3)) refuse(part, std::string(key) + " 不是物件參照");
            return referenceAt(part, tokens, at + 3);
        }
    }
    return 0;
}

/// The name after /Type in the outermost dictionary, or nothing.
std::string_view typeOf(const std::vector<Token>& tokens) {
    int depth = 0;
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at) {
        if (tokens[at].kind == Kind::Open) ++depth;
        if (tokens[at].kind == Kind::Close) --depth;
        // Depth 1 passes over the dictionaries inside: `<< /A << /Type /X >> /Type /Page >>` gives
        // `/Page`.
        if (depth == 1 && tokens[at].kind == Kind::Name && tokens[at].text == "/Type" &&
            tokens[at + 1].kind == Kind::Name)
            return tokens[at + 1].text;
    }
    return {};
}

/// Reads a part forward a window at a time, and what lies elsewhere on its own.
class Reader {
public:
    explicit Reader(const Path& part) : part_(part) {}

    // The view is valid until the next call, which may replace the buffer. With bytes 0 to
    // 4,194,304 held, an object from 4,000,000 to 4,300,000 does not fit, so a new window is read
    // from its start. An object larger than the window is read in one piece.
    std::string_view bytes(std::uint64_t from, std::uint64_t to) {
        if (from < start_ || to > start_ + held_.size()) {
            held_ = disk().readAt(part_, from, std::max<std::size_t>(window, to - from));
            start_ = from;
            if (held_.size() < to - from) refuse(part_, "檔案不完整");
        }
        return std::string_view(held_).substr(from - start_, to - from);
    }

private:
    const Path& part_;
    std::string held_;
    std::uint64_t start_ = 0;
};

/// A part as its cross-reference table and trailer lay it out.
struct Part {
    Path file;
    std::string header;
    /// By number, where each object starts; 0 for none.
    std::vector<std::uint64_t> offsets;
    /// The numbers in the order the objects lie, and where each one ends.
    std::vector<Number> inOrder;
    // Runs parallel to `inOrder`, not by number.
    std::vector<std::uint64_t> ends;
    // Where the cross-reference table starts, which is also where the last object ends.
    std::uint64_t table = 0;
    Number catalog = 0, information = 0, pages = 0;
    // What the catalog refers to besides the page tree. These objects are carried over from the
    // first part alone.
    std::vector<Number> others;
    // The pages by their old numbers, in reading order.
    std::vector<Number> kids;
};

/// An object's body, between `N 0 obj` and the end of its extent.
std::string_view bodyOf(const Part& part, Number number, std::string_view object) {
    // The table has to point exactly at the object, and the generation has to be 0. The blank
    // after the head is asked for as well.
    const std::string head = std::to_string(number) + " 0 obj";
    if (!object.starts_with(head) || object.size() == head.size() || !isBlank(object[head.size()]))
        refuse(part.file, "物件 " + std::to_string(number) + " 不在交互參照表所指之處");
    // The `sv` suffix keeps the leading null byte in the set; a plain literal would end there and
    // be empty.
    const std::size_t end = object.find_last_not_of("\0\t\n\f\r "sv);
    if (end == object.npos || !object.substr(0, end + 1).ends_with("endobj"))
        refuse(part.file, "物件 " + std::to_string(number) + " 沒有結束");
    // The body keeps its `endobj` and the blanks after it, so copying it whole also closes the
    // object.
    return object.substr(head.size());
}

// The tokens point into the reader's buffer and do not outlive its next read.
std::vector<Token> tokensOfObject(Reader& reader, const Part& part, Number number) {
    if (number == 0 || number >= part.offsets.size() || part.offsets[number] == 0)
        refuse(part.file, "缺少物件 " + std::to_string(number));
    const auto place = std::ranges::find(part.inOrder, number) - part.inOrder.begin();
    return tokensOf(part.file,
                    bodyOf(part, number, reader.bytes(part.offsets[number], part.ends[std::size_t(place)])));
}

void readTable(Part& part, std::string_view table) {
    // The search from 5 on skips the line end after `xref`, so the head is the first two lines,
    // such as `xref` and `0 12`. A table of one section that starts at object 0 is the only form
    // accepted.
    const std::vector<Token> head = tokensOf(part.file, table.substr(0, table.find('\n', 5)));
    if (head.size() != 3 || head[0].text != "xref" || head[1].text != "0" || head[2].kind != Kind::Integer)
        refuse(part.file, "找不到交互參照表");
    const std::uint64_t count = numberOf(part.file, head[2].text);
    constexpr std::size_t entry = 20;
    const std::size_t first = table.find('\n', 5) + 1;
    // Dividing the room by the entry length, instead of multiplying the count, cannot overflow on
    // a huge count.
    if (count == 0 || count > (table.size() - first) / entry) refuse(part.file, "交互參照表不完整");
    part.offsets.assign(count, 0);
    for (std::size_t number = 0; number < count; ++number) {
        const std::string_view line = table.substr(first + number * entry, entry);
        // An entry is `0000000017 00000 n ` and a line end: offset in 0 to 9, generation in 11 to
        // 15, the kind at 17, and two blanks that fill it up to 20 bytes.
        if (line[10] != ' ' || line[16] != ' ' || !isBlank(line[18]) || !isBlank(line[19]))
            refuse(part.file, "交互參照表格式不明");
        // A free entry keeps offset 0, which counts as no object everywhere else.
        if (line[17] == 'f') continue;
        if (line[17] != 'n' || line.substr(11, 5) != "00000" || number == 0)
            refuse(part.file, "交互參照表格式不明");
        part.offsets[number] = numberOf(part.file, line.substr(0, 10));
    }

    const std::vector<Token> trailer = tokensOf(part.file, table.substr(first + count * entry));
    if (trailer.empty() || trailer[0].text != "trailer") refuse(part.file, "找不到檔尾");
    // Skips `trailer` and `<<`; that the second really is `<<` is checked after the loop.
    std::size_t at = 2;
    for (; at + 1 < trailer.size() && trailer[at].kind == Kind::Name; at += 2) {
        const std::string_view key = trailer[at].text;
        if (key == "/Size") {
            if (numberOf(part.file, trailer[at + 1].text) != count) refuse(part.file, "物件數目不符");
        } else if (key == "/Info" || key == "/Root") {
            (key == "/Info" ? part.information : part.catalog) = referenceAfter(part.file, trailer, key);
            // A reference takes three tokens where a number takes one, so two more are passed
            // over.
            at += 2;
        } else {
            // Keys such as `/Prev` or `/Encrypt` would mean further tables or encrypted contents,
            // which a plain copy of the objects cannot carry over.
            refuse(part.file, "檔尾含有不明的 " + std::string(key));
        }
    }
    if (trailer.size() < 2 || trailer[1].text != "<<" || at >= trailer.size() || trailer[at].text != ">>")
        refuse(part.file, "檔尾格式不明");
    for (const Number number : {part.catalog, part.information}) {
        if (number == 0 || number >= count || part.offsets[number] == 0) refuse(part.file, "檔尾不完整");
    }
}

/// Finds the objects, the catalog and the page tree.
Part partOf(const Path& file) {
    Part part{file};
    const std::uint64_t size = disk().size(file);
    // The last 1024 bytes, or the whole file if it is shorter.
    const std::string tail =
        disk().readAt(file, size - std::min<std::uint64_t>(size, tailLength), tailLength);
    const std::size_t mark = tail.rfind("startxref");
    if (mark == tail.npos || tail.find("%%EOF", mark) == tail.npos) refuse(file, "檔案不完整");
    const std::vector<Token> start =
        tokensOf(file, std::string_view(tail).substr(mark, tail.find("%%EOF", mark) - mark));
    if (start.size() != 2 || start[1].kind != Kind::Integer) refuse(file, "找不到交互參照表");
    part.table = numberOf(file, start[1].text);
    if (part.table >= size) refuse(file, "找不到交互參照表");
    readTable(part, disk().readAt(file, part.table, std::size_t(size - part.table)));

    for (Number number = 1; number < part.offsets.size(); ++number) {
        if (part.offsets[number] != 0) part.inOrder.push_back(number);
    }
    // Numbers need not follow the order in the file, but an object's end can be told only from
    // what lies next.
    std::ranges::sort(part.inOrder, {}, [&](Number number) { return part.offsets[number]; });
    if (part.inOrder.empty()) refuse(file, "沒有物件");
    // Everything before the first object, including a comment line that may follow the version.
    part.header = disk().readAt(file, 0, std::size_t(std::min(part.offsets[part.inOrder[0]], part.table)));
    if (!part.header.starts_with("%PDF-1.")) refuse(file, "不是 PDF 檔");
    for (std::size_t at = 0; at < part.inOrder.size(); ++at) {
        const std::uint64_t end =
            at + 1 < part.inOrder.size() ? part.offsets[part.inOrder[at + 1]] : part.table;
        // Refuses two numbers with the same offset, and also an object that lies behind the table,
        // since the last one has to end there.
        if (end <= part.offsets[part.inOrder[at]]) refuse(file, "交互參照表所指的位置重疊");
        part.ends.push_back(end);
    }

    Reader reader(file);
    const std::vector<Token> catalog = tokensOfObject(reader, part, part.catalog);
    if (typeOf(catalog) != "/Catalog") refuse(file, "找不到目錄");
    part.pages = referenceAfter(file, catalog, "/Pages");
    for (std::size_t at = 0; at < catalog.size(); ++at) {
        const Number number = isReference(catalog, at) ? referenceAt(file, catalog, at) : 0;
        if (number == 0 || number == part.pages) continue;
        if (number >= part.offsets.size() || part.offsets[number] == 0)
            refuse(file, "缺少物件 " + std::to_string(number));
        part.others.push_back(number);
    }
    // This read may replace the reader's buffer, so the catalog's tokens must not be used from
    // here on.
    const std::vector<Token> pages = tokensOfObject(reader, part, part.pages);
    if (typeOf(pages) != "/Pages") refuse(file, "找不到頁面樹");
    const auto kids = std::ranges::find_if(pages, [](const Token& token) { return token.text == "/Kids"; });
    if (kids == pages.end() || kids + 1 == pages.end() || (kids + 1)->text != "[")
        refuse(file, "頁面樹格式不明");
    // Starts behind `/Kids` and `[`. For `[ 4 0 R 7 0 R ]` the loop stops at each `R` and gathers
    // 4 and 7.
    for (std::size_t at = std::size_t(kids - pages.begin()) + 2; at < pages.size() && pages[at].text != "]";
         ++at) {
        if (isReference(pages, at)) part.kids.push_back(referenceAt(file, pages, at));
    }
    return part;
}

/// Counts what it hands on.
struct Output {
    // Held by reference, so the function has to outlive this object.
    const std::function<void(std::string_view)>& write;
    std::uint64_t written = 0;

    void operator()(std::string_view bytes) {
        write(bytes);
        written += bytes.size();
    }
};

/// Writes the objects of one part, numbered from `next` on, and gives the new numbers of its pages.
class PartWriter {
public:
    // Takes `next` as the first free number and leaves it behind the last one given. If a first
    // part holds objects 4, 1, 2, 3 in this order and 2 is its page tree, then 2 becomes 1, and 4,
    // 1 and 3 become 2, 3 and 4, so `next` goes from 2 to 5.
    PartWriter(const Part& part, bool isFirst, Number& next) : part_(part), numbers_(part.offsets.size(), 0) {
        numbers_[part.pages] = pageTree;
        if (!isFirst) {
            for (const Number number : part.others) numbers_[number] = leftOut;
            numbers_[part.catalog] = numbers_[part.information] = leftOut;
        }
        // Objects marked above are passed over and use up no number, so the joined numbering has
        // no gaps.
        for (const Number number : part.inOrder) {
            if (numbers_[number] == 0) numbers_[number] = next++;
        }
    }

    // For a catalog or information object of a later part this is `leftOut`, not a number to
    // write.
    Number newNumber(Number number) const { return numbers_[number]; }

    /// Returns false when `goOn` said no.
    bool write(std::vector<std::uint64_t>& offsets, Output& out, const std::function<bool()>& goOn) const {
        Reader reader(part_.file);
        std::vector<bool> isPage(numbers_.size(), false);
        for (std::size_t at = 0; at < part_.inOrder.size(); ++at) {
            if (goOn && at % objectsBetweenQuestions == 0 && !goOn()) return false;
            const Number number = part_.inOrder[at];
            const std::string_view body =
                bodyOf(part_, number, reader.bytes(part_.offsets[number], part_.ends[at]));
            const std::vector<Token> tokens = tokensOf(part_.file, body);
            checkEnd(number, body, tokens);
            isPage[number] = typeOf(tokens) == "/Page";
            // Parsed and checked like the others, but not written: the part's own page tree gives
            // way to the joined one.
            if (numbers_[number] == leftOut || numbers_[number] == pageTree) continue;
            // Taken before the object is handed on, while `written` is still the place where it
            // starts.
            offsets[numbers_[number]] = out.written;
            out(std::to_string(numbers_[number]) + " 0 obj" + renumbered(body, tokens));
        }
        // Waits until all objects have been seen, since a page may lie anywhere in the file. A
        // tree with further `/Pages` nodes below its root is refused here.
        for (const Number kid : part_.kids) {
            if (kid >= isPage.size() || !isPage[kid]) refuse(part_.file, "頁面樹含有不是頁面的物件");
        }
        return true;
    }

private:
    // The tokens of a stream object end at `stream`, so its end is checked on the bytes instead:
    // `endobj` and the blanks around it are cut off, and `endstream` has to remain. `bodyOf` has
    // already made sure that `endobj` is there.
    void checkEnd(Number number, std::string_view body, const std::vector<Token>& tokens) const {
        const bool isStream = !tokens.empty() && tokens.back().text == "stream";
        if (isStream) {
            body = body.substr(0, body.find_last_not_of("\0\t\n\f\r "sv) + 1);
            body.remove_suffix(std::string_view("endobj").size());
            body = body.substr(0, body.find_last_not_of("\0\t\n\f\r "sv) + 1);
        }
        if (tokens.empty() || (isStream ? !body.ends_with("endstream") : tokens.back().text != "endobj"))
            refuse(part_.file, "物件 " + std::to_string(number) + " 沒有結束");
    }

    /// The body with every reference numbered anew; a stream's bytes stay as they are.
    std::string renumbered(std::string_view body, const std::vector<Token>& tokens) const {
        std::string joined;
        std::size_t copied = 0;
        // With 3 becoming 1, `/Parent 3 0 R` is copied up to the 3, then `1` is added, and copying
        // goes on at ` 0 R`. A new number may have more or fewer digits, so an object's length can
        // change.
        for (std::size_t at = 0; at < tokens.size(); ++at) {
            if (!isReference(tokens, at)) continue;
            const std::string_view old = tokens[at - 2].text;
            const std::uint64_t number = numberOf(part_.file, old);
            if (tokens[at - 1].text != "0") refuse(part_.file, "物件參照的版本不明");
            // An object that is carried over must not lead to one that is not, because there would
            // be no number to write.
            if (number >= numbers_.size() || numbers_[number] == 0 || numbers_[number] == leftOut)
                refuse(part_.file, "參照了不存在的物件 " + std::string(old));
            // Works only because the tokens were split from this very `body`; those of a copy
            // would give a meaningless distance.
            const std::size_t start = std::size_t(old.data() - body.data());
            joined.append(body.substr(copied, start - copied));
            joined += std::to_string(numbers_[number]);
            copied = start + old.size();
        }
        // Adds what follows the last reference, including a stream's data and the closing
        // `endobj`.
        joined.append(body.substr(copied));
        return joined;
    }

    const Part& part_;
    std::vector<Number> numbers_;
};

// The runs say from which part the next pages come, and `taken` remembers how far each part has
// been used. With parts of 3 and 2 pages, the runs 2 of the first, 2 of the second and 1 of the
// first give the pages 1, 2 of the first, 1, 2 of the second, then 3 of the first.
std::string pageTreeOf(const std::vector<Part>& parts, const std::vector<std::vector<Number>>& kids,
                       const std::vector<Run>& runs) {
    std::string tree = std::to_string(pageTree) + " 0 obj\n<<\n/Type /Pages\n/Kids \n[\n";
    std::vector<std::size_t> taken(parts.size(), 0);
    std::size_t count = 0;
    for (const Run& run : runs) {
        if (run.part >= parts.size())
            throw Error("合併 PDF 檔時找不到第 " + std::to_string(run.part + 1) + " 個分段檔");
        std::size_t& next = taken[run.part];
        if (next + run.pages > kids[run.part].size()) refuse(parts[run.part].file, "頁數不符");
        for (std::size_t page = 0; page < run.pages; ++page)
            tree += std::to_string(kids[run.part][next++]) + " 0 R\n";
        count += run.pages;
    }
    // The runs have to use up every part, or pages would be missing from the joined file.
    for (std::size_t part = 0; part < parts.size(); ++part) {
        if (taken[part] != kids[part].size()) refuse(parts[part].file, "頁數不符");
    }
    return tree + "]\n/Count " + std::to_string(count) +
           "\n/ProcSet [/PDF /Text /ImageB /ImageC]\n>>\nendobj\n";
}

void writeTable(const std::vector<std::uint64_t>& offsets, Output& out) {
    constexpr std::size_t linesAtOnce = 1 << 16;
    // An entry of the table holds its offset in ten digits.
    constexpr std::uint64_t farthest = 9'999'999'999;
    // The table is written behind all objects, so this one check covers every offset in it.
    if (out.written > farthest) throw Error("PDF 檔超過 10 GB，無法寫成一個檔案");
    // Object 0 is the head of the free list and has no offset of its own; the loop therefore
    // starts at 1.
    std::string lines = "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
    for (std::size_t number = 1; number < offsets.size(); ++number) {
        char line[32];
        std::snprintf(line, sizeof line, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(offsets[number]));
        lines += line;
        // Hands on about 1.3 MB at a time, 65,536 entries of 20 bytes, instead of holding a long
        // table in memory.
        if (number % linesAtOnce == 0) {
            out(lines);
            lines.clear();
        }
    }
    out(lines);
}

}  // namespace

bool joinParts(const std::vector<Path>& files, const std::vector<Run>& runs,
               const std::function<void(std::string_view)>& write, const std::function<bool()>& goOn) {
    if (files.empty()) throw Error("沒有可合併的 PDF 檔");
    std::vector<Part> parts;
    // All parts are opened and compared before the first byte goes out, so a damaged table or a
    // differing header is refused with nothing written.
    for (const Path& file : files) {
        parts.push_back(partOf(file));
        if (parts.back().header != parts.front().header) refuse(file, "PDF 版本與其他分段檔不同");
    }

    Output out{write};
    out(parts.front().header);
    // Indexed by new number: 0 stays unused, and the place of the page tree is filled in at the
    // end.
    std::vector<std::uint64_t> offsets(pageTree + 1, 0);
    std::vector<std::vector<Number>> kids;
    Number next = pageTree + 1, catalog = 0, information = 0;
    for (std::size_t at = 0; at < parts.size(); ++at) {
        const PartWriter writer(parts[at], at == 0, next);
        // The constructor has just moved `next` on, so there is now room for every number this
        // part will write.
        offsets.resize(next, 0);
        // What has already been handed to `write` is not taken back, neither here nor when an
        // Error is thrown; the caller is left with an incomplete file.
        if (!writer.write(offsets, out, goOn)) return false;
        kids.emplace_back();
        for (const Number kid : parts[at].kids) kids.back().push_back(writer.newNumber(kid));
        if (at == 0) {
            catalog = writer.newNumber(parts[at].catalog);
            information = writer.newNumber(parts[at].information);
        }
    }
    // The tree comes last because its pages get their numbers only while the parts are written.
    // The pages could refer to it before that, since its own number is fixed.
    offsets[pageTree] = out.written;
    out(pageTreeOf(parts, kids, runs));

    // Kept before the table is written, because `startxref` has to give the table's start and
    // `written` moves on.
    const std::uint64_t table = out.written;
    writeTable(offsets, out);
    out("trailer\n<<\n/Size " + std::to_string(offsets.size()) + "\n/Info " + std::to_string(information) +
        " 0 R\n/Root " + std::to_string(catalog) + " 0 R\n>>\nstartxref\n" + std::to_string(table) +
        "\n%%EOF\n");
    return true;
}

}  // namespace vurevidi::pdf
