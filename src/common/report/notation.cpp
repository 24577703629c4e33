/*
 * Cuts layout text into trimmed parts, leading options, a trailing condition and checked measures.
 * No state is shared; takeOptions and takeCondition shorten the caller's own argument, leaving the
 * rest to be read next.
 */
#include "common/report/notation.h"

#include <cctype>
#include <charconv>

#include "common/value/error.h"

namespace vurevidi::paper {

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

Strings split(std::string_view text, char separator) {
    Strings parts;
    std::size_t start = 0;
    bool inBraces = false;
    // Running one step past the last character closes the final part, so empty text gives one
    // empty part and "a,,b" gives three.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || (text[at] == separator && !inBraces)) {
            parts.push_back(trimmed(text.substr(start, at - start)));
            start = at + 1;
        } else if (text[at] == '{' || text[at] == '}') {
            inBraces = text[at] == '{';
        }
    }
    return parts;
}

bool isNameCharacter(char character) {
    const auto byte = static_cast<unsigned char>(character);
    // Bytes from 0x80 up belong to multibyte UTF-8 characters, so names may be Chinese.
    return byte >= 0x80 || std::isalnum(byte) || byte == '_' || byte == '.';
}

std::string takeOptions(std::string& text, std::string_view open, std::string_view close) {
    if (!text.starts_with(open)) return {};
    const std::size_t end = text.find(close);
    if (end == text.npos) throw Error("「" + text + "」缺少「" + std::string(close) + "」");
    std::string options = text.substr(open.size(), end - open.size());
    // Reached only once `close` is found, so a throw leaves `text` unchanged.
    text = trimmed(text.substr(end + close.size()));
    return options;
}

std::string takeCondition(Strings& parts) {
    constexpr std::string_view word = "when ";
    // Parts from `split` are trimmed, so a bare "when" lacks the space and stays.
    if (parts.empty() || !parts.back().starts_with(word)) return {};
    std::string condition = parts.back().substr(word.size());
    parts.pop_back();
    return condition;
}

double measureOf(std::string_view text) {
    double measure = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, measure).ptr != end ||
        !(measure > 0 && measure <= largestMeasure)) {
        throw Error("「" + std::string(text) + "」不是有效的尺寸");
    }
    return measure;
}

}  // namespace vurevidi::paper
