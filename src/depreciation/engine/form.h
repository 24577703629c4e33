#pragma once

namespace vurevidi::depreciation {

/// Which builder the entries are for (builders.h). A few rules differ between them on purpose.
enum class Form {
    /// `折舊計算_批次`
    WholeRegister,
    /// `折舊計算_批次_編號_inx`
    OneAsset,
    /// `折舊計算_批次_編號`
    Voucher,
};

}  // namespace vurevidi::depreciation
