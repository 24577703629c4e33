#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "common/value/text.h"

namespace vurevidi::documents {

/// Everything, or the codes or names that the clerk chose. A chosen text takes every text that begins with
/// it, so a class code takes all its items.
class Selection {
public:
    /// Everything.
    Selection() = default;
    explicit Selection(const std::vector<Text>& chosen) : isEverything_(false) {
        for (const Text& text : chosen) {
            const Text start = text.trimmed();
            starts_.insert(start);
            lengths_.insert(start.size());
        }
    }

    bool isEverything() const { return isEverything_; }
    bool takes(const Text& text) const {
        return isEverything_ || std::ranges::any_of(lengths_, [&](std::size_t length) {
                   return starts_.contains(text.trimmed().left(length));
               });
    }

private:
    bool isEverything_ = true;
    std::set<Text> starts_;
    std::set<std::size_t> lengths_;
};

}  // namespace vurevidi::documents
