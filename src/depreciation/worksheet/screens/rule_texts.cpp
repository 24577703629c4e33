#include "depreciation/worksheet/screens/rule_texts.h"

namespace vurevidi::worksheet {

ui::Item ruleTexts(Panel& panel, std::span<const RuleLine> lines) {
    constexpr int indent = 16;
    std::vector<ui::Item> labels;
    for (const RuleLine& line : lines) {
        Label& label = panel.make<Label>(line.text).note();
        if (line.continues) label.setIndent(indent);
        labels.push_back(label);
    }
    const ui::Column column(labels);
    column.asLayout()->setSpacing(0);
    return column;
}

}  // namespace vurevidi::worksheet
