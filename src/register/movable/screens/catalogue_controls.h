#pragma once

#include <vector>

#include "common/forms/buttons.h"
#include "common/forms/lists.h"
#include "records/catalogue.h"

namespace vurevidi::movable {

/// The categories 3 to 5, and among the non-consumables also 6.
class CategoryOptions : public Options {
public:
    explicit CategoryOptions(WorkArea area)
        : Options("類", {"機械及設備", "交通及運輸設備", "什項設備", "非消耗品"}) {
        if (area != WorkArea::NonConsumables) option(4).hide();
        // Or the caption reads as a part of the first option.
        setContentsMargins(6, 0, 0, 0);
    }

    /// The first digit of the chosen category's numbers.
    int category() const { return firstCategory + choice() - 1; }

private:
    static constexpr int firstCategory = 3;
};

/// Catalogue rows of either register as a list shows them: by name, each standing for its number.
template <class Entry>
std::vector<Choice> namesOf(const std::vector<Entry>& entries) {
    std::vector<Choice> choices;
    for (const Entry& entry : entries) choices.push_back({entry.品名, entry.編號});
    return choices;
}

}  // namespace vurevidi::movable
