#pragma once

#include <QString>
#include <string>

#include "common/value/value.h"

namespace vurevidi {

/// A text for the screen, from whichever kind of text the caller has.
struct Words : QString {
    Words() = default;
    Words(const QString& text) : QString(text) {}
    Words(const char* utf8) : QString(QString::fromUtf8(utf8)) {}
    Words(const std::string& utf8) : QString(QString::fromStdString(utf8)) {}
    Words(const Text& text) : Words(text.utf8()) {}
};

/// How a box or a column shows numbers: "###,###.##" takes six whole digits and two decimals. A picture shows
/// thousands separators, with or without its commas, as paper does; only a key is made ungrouped.
struct Mask {
    Mask(std::string_view picture);
    Mask(const char* picture) : Mask(std::string_view(picture)) {}
    Mask(int wholeDigits, int decimals, bool grouped)
        : digits(wholeDigits), decimals(decimals), grouped(grouped) {}

    QString show(Decimal number) const;
    /// In characters, with separators and point.
    int width() const;

    int digits = 0, decimals = 0;
    bool grouped = false;
};

}  // namespace vurevidi
