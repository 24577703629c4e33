/*
 * Fills the signers' boxes by typing or by picking from the stored names, and keeps the shown list
 * in step with the stored one. Leaving a box may add its name, picking a name fills a box, and
 * mouse events caught by the event filter remove names. Every change to the stored names is
 * followed by showNames, because the list box holds its own copy of the texts.
 */
#include "documents/screens/seal_panel.h"

#include <QMouseEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "documents/seal_names.h"

namespace vurevidi::documents {
namespace {

/// A box takes a title with the name, although the stored list keeps only the first 16 bytes.
constexpr int longestName = 40, shownCharacters = 14, boxesAcross = 2;

}  // namespace

SealPanel::SealPanel(Panel& parent, const Style& style)
    : Panel(parent), list_(make<ListBox>(style.listHeading, shownCharacters, 5).named(style.list)) {
    // Eight boxes, two across, make four rows; box 5, counted from 0, goes to row 5 / 2 = 2.
    std::vector<std::vector<ui::Item>> cells(boxes_.size() / boxesAcross);
    for (std::size_t at = 0; at < boxes_.size(); ++at) {
        TextBox& box = make<TextBox>("", longestName).sized(shownCharacters);
        box.named(("Text" + std::to_string(style.firstBox + at)).c_str())
            .tip("連按兩下：清除，並自選項中刪除");
        // The capture refers to the text box itself, not to the loop's local name, so it stays
        // valid after the loop. The list is redrawn only when a name was really added.
        box.onLeave([this, &box] {
            if (rememberSealName(root(), box.text())) showNames();
        });
        box.installEventFilter(this);
        boxes_[at] = &box;
        cells[at / boxesAcross].emplace_back(box);
    }
    list_.tip("按右鍵：自選項中刪除").onPick([this](const Choice& name) { fillFirstEmptyBox(name.text); });
    // Mouse events inside a scrolling list arrive at its viewport, so the filter has to be
    // installed there and not on the list.
    list_.viewport()->installEventFilter(this);
    Button& clear = make<Button>("重新設定", [this] {
                        for (TextBox* box : boxes_) box->clear();
                    }).named("Command1");

    const std::vector<ui::Item> parts{
        ui::Column{ui::Row{"輸入及已選入用印人", ui::Stretch{}, clear}, ui::Cells(cells)}, ui::Grow{list_}};
    setContent(style.listBelowBoxes ? ui::Grow{ui::Column(parts)} : ui::Grow{ui::Row(parts)});
    showNames();
}

Text SealPanel::line() const {
    std::vector<Text> names;
    for (const TextBox* box : boxes_) names.push_back(box->text());
    return sealLine(names);
}

void SealPanel::showNames() {
    list_.setTexts(listedSealNames(root()));
}

void SealPanel::fillFirstEmptyBox(const Text& name) {
    // Goes through the boxes in reading order and counts one that holds only spaces as empty. When
    // all are filled, the pick changes nothing.
    const auto empty = std::ranges::find_if(boxes_, [](const TextBox* box) { return box->text().isBlank(); });
    if (empty != boxes_.end()) (*empty)->setText(name);
}

void SealPanel::forgetNameIn(TextBox& box) {
    if (!box.text().isBlank()) {
        // The text must be read before the box is cleared below.
        forgetSealName(root(), box.text());
        showNames();
    }
    box.clear();
}

void SealPanel::forgetSelectedName() {
    const auto selected = list_.position();
    if (!selected) return;
    forgetSealNameOnce(root(), list_.choices()[*selected].text);
    showNames();
}

bool SealPanel::eventFilter(QObject* watched, QEvent* event) {
    // The filter watches only the boxes and the list's viewport, so a null box means the viewport.
    // Returning true stops the event there, before the control handles it.
    auto* box = dynamic_cast<TextBox*>(watched);
    if (box && event->type() == QEvent::MouseButtonDblClick) {
        guarded(*this, [&] { forgetNameIn(*box); });
        return true;
    }
    if (!box && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        guarded(*this, [this] { forgetSelectedName(); });
        return true;
    }
    return false;
}

}  // namespace vurevidi::documents
