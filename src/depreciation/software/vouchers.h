#pragma once

#include <vector>

#include "common/report/report.h"
#include "common/table/data_root.h"
#include "depreciation/software/book_value.h"

/// The three vouchers of the software register.
namespace vurevidi::software {

enum class VoucherKind { Increase = 1, ValueChange, Reduction };

struct VoucherRequest {
    VoucherKind kind = VoucherKind::Increase;
    /// By property number, each bound over its own length, an empty end being the start; or by date, which
    /// wins when a first day is given.
    Text firstNumber, lastNumber;
    Date firstDay, lastDay;
    /// No new page for each custodian and user.
    bool unpaged = false;
    /// For the increase voucher only.
    bool withHeadSeal = false;
};

/// A holding of a batch entered in the range; a batch without holdings has one line with its own columns.
struct IncreaseLine {
    Text 新號;
    Date 購日, 新日;
    Text 編號, 序1, 序2, 品名, 軟體名稱, 廠牌, 新因, 單位;
    std::int64_t 數量 = 0;
    Decimal 總價;
    int 年限 = 0;
    Text 新傳字, 新傳號, 新會計, 補助, 保管單位, 保管人, 使用單位, 使用人, 來源, 地點;
    /// The catalogue's residual fraction.
    Decimal 殘值;

    Fields fields() const;
};

/// A value change in the range, with what its serials were worth before it.
struct ValueChangeLine {
    /// The batch's acquisition date.
    Date 新日;
    Text 編號, 序1, 序2, 品名, 單位;
    std::int64_t 數量 = 0;
    Decimal 原價;
    BatchKey inx = 0;
    Text 保管單位, 保管人, 使用單位, 使用人;
    Date 增日;
    Text 增號, 增傳字, 增傳號, 增因;
    Decimal 增值;
    Text 軟體名稱, 廠牌;

    Fields fields() const;
};

/// A reduction in the range, with its holding's value as the reduction's month ends.
struct ReductionLine {
    /// The batch's entry and acquisition dates.
    Date 新, 新日;
    Text 編號, 序1, 序2, 品名, 單位, 軟體名稱, 廠牌;
    std::int64_t 數量 = 0;
    Decimal 原價;
    BatchKey inx = 0;
    Text 保管單位, 保管人, 使用單位, 使用人, 來源, 地點;
    int 年限 = 0;
    Text 減號, 減損, 減傳字, 減傳號;
    Date 減日;
    Decimal 本期攤銷;

    Fields fields() const;
};

std::vector<IncreaseLine> increaseLinesOf(const SoftwareRows& rows, const VoucherRequest& request);
std::vector<ValueChangeLine> valueChangeLinesOf(const SoftwareRows& rows, const VoucherRequest& request);
std::vector<ReductionLine> reductionLinesOf(const SoftwareRows& rows, const VoucherRequest& request);

/// The voucher asked for, without its copy caption `public_聯`.
Report voucherReport(DataRoot& root, const VoucherRequest& request);

}  // namespace vurevidi::software
