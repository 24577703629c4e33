#include "legacy/combined.h"

namespace vurevidi::legacy {

bool equalUnder(Comparison comparison, const Text& text, const Text& other) {
    const Text trimmed = text.trimmed(), wanted = other.trimmed();
    return comparison == Comparison::exact ? trimmed == wanted : trimmed.beginsWith(wanted);
}

}  // namespace vurevidi::legacy
