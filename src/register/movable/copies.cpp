/*
 * Turns the clerk's choice into the passes of a layout; a preview displaces all the copies, and a
 * choice with nothing ticked gives none.
 */
#include "register/movable/copies.h"

namespace vurevidi::movable {

std::vector<Copy> copiesOf(const CopyChoice& choice, const CopyStyle& style) {
    if (choice.preview) return {{style.preview}};
    std::vector<Copy> copies;
    for (std::size_t copy = 0; copy < choice.numbered.size(); ++copy) {
        if (choice.numbered[copy]) copies.push_back({style.numbered[copy], true});
    }
    if (choice.unnumbered) copies.push_back({style.unnumbered});
    return copies;
}

}  // namespace vurevidi::movable
