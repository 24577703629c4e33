#pragma once

#include <vector>

#include "common/forms/forms.h"
#include "reports/periodic/exchange/exchange_file.h"

namespace vurevidi::periodic {

/// Writes the exchange files. It proposes their period in the screen's date boxes, and reads it from there.
class ExchangePanel : public Panel {
public:
    ExchangePanel(Panel& parent, DateBox& start, DateBox& end);

private:
    exchange::FileType type() const { return exchange::FileType(type_.choice()); }
    void typeChosen();
    void yearLeft();
    void monthChosen();
    void writeFile();

    DateBox &start_, &end_;

    /// In the order of `FileType`.
    Options& type_ =
        make<Options>("", std::vector<Words>{"PL", "PH", "PA", "PB"}).onChoose([this] { typeChosen(); });
    TextBox& year_ = make<TextBox>("年別：", 3).latin().sized(6).hidden().onLeave([this] { yearLeft(); });
    Label& yearHint_ = make<Label>("如 100").note().hidden();
    ComboBox& month_ =
        make<ComboBox>("月份：", std::vector<Text>{"03", "06", "09", "12"}).sized(4).hidden().onPick([this] {
            monthChosen();
        });
    Button& write_ = make<Button>("確認產出檔案", [this] { writeFile(); });
};

}  // namespace vurevidi::periodic
