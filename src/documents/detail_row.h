#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "documents/holding_view.h"

namespace vurevidi::documents {

inline constexpr std::string_view detailTable = "sql/明細";

/// A holding as the lists and labels show it (work table sql\明細). Each screen leaves out some columns.
struct DetailRow {
    BatchKey inx = 0;
    Date 購日;
    Text 編號, 序1, 序2;
    std::int64_t 數量 = 0;
    /// The unit value, value changes included.
    Decimal 單價;
    Text 地點, 保管, 使用, 來源, 補助;
    Decimal 補單;
    Text 廠牌, 型式, 新因, 品名, 單位;
    int 年限 = 0;
    Text memo;
    /// The first character of the printed number.
    Text GG;
    /// Always empty.
    Text cc;
    Decimal 總價;
    /// By the stored number, which a leading 6 hides. It is no column.
    bool isBook = false;

    Fields fields() const;
};

using DetailRows = std::vector<DetailRow>;

/// Under its stored number, with the batch's service life and its value in whole 元.
DetailRow detailOf(const HoldingView& view);

/// Gives the rows their printed numbers and their `GG`.
void setPrintedNumbers(DetailRows& rows, WorkArea area);

}  // namespace vurevidi::documents
