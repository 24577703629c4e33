/*
 * Lays out captioned text boxes under their headings and ties each to a named cell of the stored
 * balance record. `remarkLines` decides both the layout and which cells can be edited. An edit
 * goes through the whole record: it is read, changed and saved again.
 */
#include "reports/periodic/screens/remark_boxes.h"

#include <vector>

namespace vurevidi::periodic {
namespace {

struct Remark {
    const char *caption, *cell;
};

struct RemarkLine {
    const char* heading;
    std::vector<Remark> remarks;
};

// The cell names have to exist in `BalanceCells`, since `boxOf` looks them up there; the captions
// are free. A line with an empty heading still gets a label, which keeps its boxes in the same
// columns.
const RemarkLine remarkLines[] = {
    {"", {{"土　地", "w1"}, {"土地改良物", "w111"}}},
    {"房屋建築", {{"辦公房屋", "w21"}, {"宿　舍", "w22"}, {"其　他", "w23"}}},
    {"機械", {{"電腦設備", "w31"}, {"其　他", "w32"}}},
    {"交通運輸及設備", {{"船", "w41"}, {"飛　機", "w42"}, {"汽　車", "w43"}}},
    {"", {{"機　車", "w44"}, {"其　他", "w45"}}},
    {"雜項", {{"圖　書", "w51"}, {"其　他", "w52"}}},
};

/// In Latin characters. A longer remark scrolls.
constexpr int shownLength = 22;

}  // namespace

RemarkBoxes::RemarkBoxes(Panel& parent) : Panel(parent) {
    std::vector<std::vector<ui::Item>> cells;
    for (const auto& [heading, remarks] : remarkLines) {
        // The reference holds for this round only, as the next `emplace_back` may move the lines.
        std::vector<ui::Item>& line =
            cells.emplace_back(std::vector<ui::Item>{make<Label>(heading).heading()});
        for (const auto& [caption, cell] : remarks) {
            Label& label = make<Label>(caption);
            label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            line.insert(line.end(), {label, boxOf(cell)});
        }
    }
    setContent(ui::Cells(cells));

    form_.show(storedCells(root()));
    form_.bind([this](const auto& edit) {
        // Read anew for each edit, so cells saved elsewhere since the panel was opened are not
        // overwritten with old values.
        BalanceCells stored = storedCells(root());
        edit(stored);
        saveCells(root(), stored);
    });
}

TextBox& RemarkBoxes::boxOf(const std::string& cell) {
    // The limit is the width of the cell's own field, so it follows the record when that is
    // changed. `shownLength` sets only the visible part.
    const int limit = fieldsOf<BalanceCells>()[layoutOf<BalanceCells>().position(cell)].width;
    return form_.tie(make<TextBox>("", limit).named(cell.c_str()).sized(shownLength), cell);
}

}  // namespace vurevidi::periodic
