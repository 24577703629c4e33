#include "legacy/combined.h"

namespace vurevidi::legacy {

bool equalUnder(Comparison comparison, const Text& text, const Text& other) {
    const Text trimmed = text.trimmed(), wanted = other.trimmed();
    return comparison == Comparison::exact ? trimmed == wanted : trimmed.beginsWith(wanted);
}

bool isHeld(const CombinedRow& row, Date day) {
    return row.新日 <= day && (row.減日.isEmpty() || day < row.減日);
}

}  // namespace vurevidi::legacy
