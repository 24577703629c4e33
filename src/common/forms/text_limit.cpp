#include "common/forms/text_limit.h"

namespace vurevidi {

Words whyNotStorable(const QString& text) {
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (!Text::fromUtf8(character.toStdString()))
            return "「" + character + "」不在 Big5 字集內，無法存檔。";
    }
    return {};
}

QValidator::State TextLimit::validate(QString& input, int& cursor) const {
    if (bypassed_) return Acceptable;
    const auto text = Text::fromUtf8(input.toStdString());
    if (!text) {
        // A damaged character that came from the table may stay while the clerk edits it away.
        if (input.contains(QChar::ReplacementCharacter)) return Intermediate;
        explain_(whyNotStorable(input));
        return Invalid;
    }
    // What overflows at the end is dropped; typing in the middle must not push the end out.
    if (text->size() > bytes && cursor < input.size()) return Invalid;
    input = Words((upperCase ? text->upper() : *text).left(bytes));
    cursor = std::min(cursor, int(input.size()));
    return Acceptable;
}

void TextLimit::bypass(const std::function<void()>& set) {
    bypassed_ = true;
    set();
    bypassed_ = false;
}

}  // namespace vurevidi
