/*
 * Turns the rule lines into labels, stacked in the order given, and returns them as one item for
 * the screen's layout.
 */
#include "depreciation/worksheet/screens/rule_texts.h"

namespace vurevidi::worksheet {

ui::Item ruleTexts(Panel& screen, std::span<const RuleLine> lines) {
    constexpr int indent = 16;
    std::vector<ui::Item> labels;
    for (const RuleLine& line : lines) {
        Label& label = screen.make<Label>(line.text);
        if (line.kind == RuleLine::heading) {
            label.heading();
        } else {
            label.note();
        }
        // A continued line is styled as a note like its rule; only the indent differs.
        if (line.kind == RuleLine::continued) label.setIndent(indent);
        labels.push_back(label);
    }
    const ui::Column column(labels);
    column.asLayout()->setSpacing(0);
    return column;
}

}  // namespace vurevidi::worksheet
