#pragma once

#include "depreciation/government/vouchers.h"
#include "depreciation/schoolfund/screens/voucher_screen.h"

namespace vurevidi::government {

/// Prints the decrease and increase vouchers of depreciating assets under the central and the local regime.
class VoucherScreen : public schoolfund::VoucherScreen {
public:
    explicit VoucherScreen(Session& session) : schoolfund::VoucherScreen(session, "yc91", voucherKinds()) {}
};

}  // namespace vurevidi::government
