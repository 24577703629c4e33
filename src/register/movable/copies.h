#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/value/text.h"

namespace vurevidi::movable {

/// Which copies of a voucher the clerk wants.
struct CopyChoice {
    /// One preview in place of all copies.
    bool preview = false;
    std::array<bool, 4> numbered{};
    bool unnumbered = true;
    /// The form has a fourth copy: the layout variable 四.
    bool hasFourth = false;
};

/// How one kind of voucher names and prints its copies.
struct CopyStyle {
    /// The layout variable that takes the caption.
    std::string variable = "gg";
    std::array<Text, 4> numbered{"第 一 聯", "第 二 聯", "第 三 聯", "第 四 聯"};
    Text unnumbered = "第　  聯";
    Text preview = "";
    /// Which copies ask for the printer first; the others go straight to the current one.
    enum class Prompt { everyCopy, unnumberedOnly, none } prompt = Prompt::everyCopy;
};

/// One pass of a layout.
struct Copy {
    Text caption;
    bool isNumbered = false;
};

/// The preview alone, or the chosen copies in order with the unnumbered one last.
std::vector<Copy> copiesOf(const CopyChoice& choice, const CopyStyle& style = {});

}  // namespace vurevidi::movable
