#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/table/data_root.h"
#include "common/table/fields.h"

/// The workbook for the equipment status survey (設備現況調查).
namespace vurevidi::periodic {

inline constexpr std::string_view equipmentStatusFile = "設備現況.xls";

/// One holding or software lot that is still in use. The dates are Gregorian texts, blank when unknown.
struct EquipmentRow {
    Text 校代碼, 校名, 財產編號, 財產序號, 財產名稱, 型號, 規格, 單位;
    Decimal 單價;
    std::int64_t 數量 = 0;
    Decimal 合計;
    Text 經費來源;
    int 使用年限 = 0;
    Text 採購日期, 保管單位, 使用單位, 存置地點, 備註, 可報廢日期;

    Fields fields() const;
};

/// Writes the workbook into the data root: the current work area's holdings without the books, then the
/// software of the old intangible scheme.
void exportEquipmentStatus(DataRoot& root);

}  // namespace vurevidi::periodic
