/*
 * Converts text between code page 950 and UTF-8, and shortens it without splitting a character.
 * Two arrays, one for each direction, are filled on first use from fixed user-defined ranges and
 * from the system's iconv, and are only read after that. ASCII bypasses them both ways. Decoding
 * replaces what it can't read, while encoding gives up on the whole text.
 */
#include "common/value/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/value/error.h"

namespace vurevidi::cp950 {
namespace {

bool isTrailByte(unsigned byte) {
    return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0xA1 && byte <= 0xFE);
}

/// Both directions as plain arrays, in which 0 means "no such character".
struct Tables {
    std::vector<char16_t> unicodeOf = std::vector<char16_t>(0x10000);
    std::vector<std::uint16_t> codeOf = std::vector<std::uint16_t>(0x10000);

    Tables() {
        // The user-defined ranges come first, since `addStandard` skips codes already taken. A
        // lead byte has 157 trail bytes (63 + 94), so the 5 leads from 0xFA fill 785 places,
        // 0xE000 to 0xE310, and the next range starts at 0xE311.
        addUserDefined(0xFA40, 0xFEFE, 0xE000);
        addUserDefined(0x8E40, 0xA0FE, 0xE311);
        addUserDefined(0x8140, 0x8DFE, 0xEEB8);
        addUserDefined(0xC6A1, 0xC8FE, 0xF6B1);
        addStandard();
    }

    void addUserDefined(unsigned first, unsigned last, char16_t unicode) {
        for (unsigned code = first; code <= last; ++code) {
            if (!isTrailByte(code & 0xFF)) continue;
            unicodeOf[code] = unicode;
            codeOf[unicode++] = std::uint16_t(code);
        }
    }

    void addStandard() {
        const iconv_t converter = iconv_open("UTF-16BE", "CP950");
        if (converter == iconv_t(-1)) throw Error("這部電腦缺少 Big5 (CP950) 字碼表。");
        for (unsigned code = 0xA140; code <= 0xF9FE; ++code) {
            if (!isTrailByte(code & 0xFF) || unicodeOf[code] != 0) continue;
            char in[2] = {char(code >> 8), char(code)}, out[2];
            char *from = in, *to = out;
            std::size_t inLeft = 2, outLeft = 2;
            // A code that iconv does not know keeps its 0 and later decodes as U+FFFD.
            if (iconv(converter, &from, &inLeft, &to, &outLeft) == std::size_t(-1)) continue;
            const char16_t unicode = char16_t(std::uint8_t(out[0]) << 8 | std::uint8_t(out[1]));
            unicodeOf[code] = unicode;
            // 十 and 卅 also stand among the symbols; their place among the ideographs is the one written.
            if (codeOf[unicode] == 0 || code < 0xF9DD) codeOf[unicode] = std::uint16_t(code);
        }
        iconv_close(converter);
    }
};

const Tables& tables() {
    // If building throws, nothing is kept and the next call tries again.
    static const Tables built;
    return built;
}

// Writes two or three bytes; `toUtf8` has already copied ASCII. U+5341 becomes E5 8D 81.
void appendUtf8(std::string& out, char16_t unicode) {
    if (unicode < 0x800) {
        out += char(0xC0 | unicode >> 6);
    } else {
        out += char(0xE0 | unicode >> 12);
        out += char(0x80 | (unicode >> 6 & 0x3F));
    }
    out += char(0x80 | (unicode & 0x3F));
}

}  // namespace

std::string_view cut(std::string_view bytes, std::size_t width) {
    if (bytes.size() <= width) return bytes;
    // Walks from the start because a trail byte can look like ASCII or like a lead byte, so the
    // cut can't be judged from its neighbours. Two double-byte characters cut to 3 bytes leave 2.
    std::size_t end = 0;
    while (end + characterLength(bytes, end) <= width) end += characterLength(bytes, end);
    return bytes.substr(0, end);
}

std::string toUtf8(std::string_view bytes) {
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const std::uint8_t lead = bytes[at];
        if (lead < 0x80) {
            out += char(lead);
            continue;
        }
        char16_t unicode = 0;
        // The second byte is consumed only if it can be a trail byte. In A4 31 the A4 alone
        // becomes U+FFFD and the "1" survives.
        if (characterLength(bytes, at) == 2 && isTrailByte(std::uint8_t(bytes[at + 1]))) {
            unicode = tables().unicodeOf[lead << 8 | std::uint8_t(bytes[++at])];
        }
        appendUtf8(out, unicode != 0 ? unicode : u'\uFFFD');
    }
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::uint8_t lead = utf8[at++];
        if (lead < 0x80) {
            out += char(lead);
            continue;
        }
        // Refuses stray continuation bytes, overlong two-byte forms and four-byte characters. What
        // remains is at most 0xFFFF and so a valid index into `codeOf`.
        if (lead < 0xC2 || lead > 0xEF) return {};
        unsigned unicode = lead < 0xE0 ? lead & 0x1F : lead & 0x0F;
        for (int more = lead < 0xE0 ? 1 : 2; more > 0; --more) {
            if (at == utf8.size() || (utf8[at] & 0xC0) != 0x80) return {};
            unicode = unicode << 6 | (utf8[at++] & 0x3F);
        }
        const std::uint16_t code = tables().codeOf[unicode];
        if (code == 0) return {};
        out += char(code >> 8);
        out += char(code);
    }
    return out;
}

}  // namespace vurevidi::cp950
