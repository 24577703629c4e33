#pragma once

#include "records/settings.h"

namespace vurevidi::government {

/// The central regime prints some statements through layouts of its own names. Each carried one extends its
/// local twin, so that the two look alike until a clerk puts one of them in the data root's paper folder.
inline const char* regimeLayout(Regime regime, const char* local, const char* central) {
    return regime == Regime::Central ? central : local;
}

}  // namespace vurevidi::government
