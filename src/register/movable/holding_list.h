#pragma once

#include <vector>

#include "register/movable/range_register.h"

/// The list of existing holdings on the registration screen, ordered by number and start serial. A holding
/// without its batch or its catalogue row is not listed.
namespace vurevidi::movable {

struct ListedHolding {
    Text 編號, 序1, 序2;
    /// The item's name, then its brand and model in brackets.
    Text 規格;
    Date 新日;
    Text 使用, 保管, 地點;
    /// The clerk wants its labels.
    bool 印 = false;
};

/// Those of every number that begins with `heading`.
std::vector<ListedHolding> holdingsUnder(const Movables& movables, const Text& heading);

/// Those whose brand and model hold the keyword, whatever its letter case.
std::vector<ListedHolding> holdingsOfModel(const Movables& movables, const Text& keyword);

}  // namespace vurevidi::movable
