#include "common/forms/words.h"

#include <algorithm>

namespace vurevidi {

// Figures are grouped by thousands on screen as on paper, whether or not the picture shows the commas.
Mask::Mask(std::string_view picture) : grouped(true) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    digits = int(std::ranges::count(picture.substr(0, point), '#'));
    decimals = int(std::ranges::count(picture.substr(point), '#'));
}

QString Mask::show(Decimal number) const {
    return Words(grouped ? number.grouped(decimals) : number.fixed(decimals));
}

int Mask::width() const {
    return digits + (grouped ? (digits - 1) / 3 : 0) + (decimals > 0 ? decimals + 1 : 0);
}

}  // namespace vurevidi
