#include "common/report/typesetting.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <mutex>

namespace vurevidi::paper {
namespace {

constexpr char32_t firstWideCharacter = 0x80;
/// Words, or a number or code, up to this much wider than their cell are drawn smaller instead of being
/// broken.
constexpr double mostShrinkingOfWords = 1.1, mostShrinkingOfCodes = 1.5;
constexpr double slack = 1e-6;

char32_t nextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    for (int byte = 1; byte < length && at < text.size(); ++byte) {
        character = character << 6 | (text[at++] & 0x3F);
    }
    return character;
}

/// Texts are measured on several threads at once: each advance is looked up once, by one of them. The table
/// starts at zero, and an entry that was looked up holds the advance's bits beside a mark.
double advanceOf(char32_t character) {
    constexpr std::uint64_t known = std::uint64_t(1) << 32;
    static std::array<std::atomic<std::uint64_t>, 0x10000> advances;
    static std::mutex measuring;
    if (character >= advances.size()) return 1;
    std::atomic<std::uint64_t>& advance = advances[character];
    if (const std::uint64_t entry = advance.load(std::memory_order_relaxed); entry & known)
        return std::bit_cast<float>(std::uint32_t(entry));
    const std::scoped_lock lock(measuring);
    const QString text(QChar{char16_t(character)});
    const auto measured = float(QFontMetricsF(paperFont()).horizontalAdvance(text) / fontPixels);
    advance.store(known | std::bit_cast<std::uint32_t>(measured), std::memory_order_relaxed);
    return measured;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：！？）」』】,.;:!?)", opening = U"（「『【(";
    if (closing.find(after) != closing.npos || opening.find(before) != opening.npos) return false;
    return before == ' ' || before == '~' || before >= firstWideCharacter || after >= firstWideCharacter;
}

bool isCode(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = nextCharacter(text, at);
        if (character >= firstWideCharacter && character != U'～') return false;
    }
    return true;
}

/// The length of the longest start of a paragraph that fits, ending between words where it can.
std::size_t firstLineLength(std::string_view paragraph, double room) {
    std::size_t lastBreak = 0;
    double width = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::size_t start = at;
        const char32_t character = nextCharacter(paragraph, at);
        if (start > 0 && mayBreakBetween(previous, character)) lastBreak = start;
        width += advanceOf(character);
        if (width > room + slack && start > 0 && character != ' ') return lastBreak ? lastBreak : start;
        previous = character;
    }
    return paragraph.size();
}

std::string_view withoutEndBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(" \r") + 1);
}

/// Calls `add(line, width)` for each line of a wrapped paragraph, with a width below zero where it is not yet
/// worked out.
template <class Add>
void wrap(std::string_view paragraph, double room, Add add) {
    const double width = widthOf(paragraph);
    if (width <= room * mostShrinkingOfWords || (width <= room * mostShrinkingOfCodes && isCode(paragraph))) {
        if (!paragraph.empty()) add(paragraph, width);
        return;
    }
    while (!paragraph.empty()) {
        const std::size_t length = firstLineLength(paragraph, room);
        add(withoutEndBlanks(paragraph.substr(0, length)), -1.0);
        paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
    }
}

/// Calls `each(paragraph)` for each line of a text as it is written, without its blanks at the end.
template <class Each>
void forParagraphs(std::string_view utf8, Each each) {
    for (std::size_t start = 0; start <= utf8.size();) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        each(withoutEndBlanks(utf8.substr(start, end - start)));
        start = end + 1;
    }
}

}  // namespace

QFont paperFont() {
    QFont font;
    font.setFamilies({"標楷體", "DFKai-SB", "AR PL UKai TW"});
    font.setPixelSize(fontPixels);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return font;
}

double widthOf(std::string_view utf8) {
    double width = 0;
    for (std::size_t at = 0; at < utf8.size();) width += advanceOf(nextCharacter(utf8, at));
    return width;
}

std::vector<TextLine> breakLines(std::string_view utf8, double room, Fit fit) {
    std::vector<TextLine> lines;
    forParagraphs(utf8, [&](std::string_view paragraph) {
        if (fit == Fit::Wrap) {
            wrap(paragraph, room, [&](std::string_view line, double width) {
                lines.push_back({line, width < 0 ? widthOf(line) : width});
            });
        } else {
            lines.push_back({paragraph, widthOf(paragraph)});
        }
    });
    return lines;
}

std::size_t lineCount(std::string_view utf8, double room, Fit fit) {
    if (fit == Fit::Shrink) return std::size_t(std::ranges::count(utf8, '\n')) + 1;
    // As many as `breakLines` gives, counted without keeping them.
    std::size_t count = 0;
    forParagraphs(utf8, [&](std::string_view paragraph) {
        wrap(paragraph, room, [&](std::string_view, double) { ++count; });
    });
    return count;
}

}  // namespace vurevidi::paper
