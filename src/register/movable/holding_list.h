#pragma once

#include <vector>

#include "records/software.h"
#include "register/movable/range_register.h"

/// The list of existing holdings on the registration screen, ordered by number and start serial. A holding
/// without its batch or its catalogue row is not listed.
namespace vurevidi::movable {

struct ListedHolding {
    Text 編號, 序1, 序2;
    /// Of movables the item's name, then its brand and model in brackets; of software the software name.
    Text 規格;
    Date 新日;
    /// The using unit and the custodian; software adds the custodian unit and the user.
    Text 使用, 保管, 地點;
    Text 保管單位, 使用人;
    /// The clerk wants its labels.
    bool 印 = false;
};

/// Those of every number that begins with `heading`.
std::vector<ListedHolding> holdingsUnder(const Movables& movables, const Text& heading);
std::vector<ListedHolding> holdingsUnder(const RangeRegister<SoftwareTables>& software, const Text& heading);

/// Those whose brand and model (of software: brand) hold the keyword, whatever its letter case.
std::vector<ListedHolding> holdingsOfModel(const Movables& movables, const Text& keyword);
std::vector<ListedHolding> holdingsOfModel(const RangeRegister<SoftwareTables>& software,
                                           const Text& keyword);

}  // namespace vurevidi::movable
