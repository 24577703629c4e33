#pragma once

#include "depreciation/engine/snapshot_footing.h"
#include "depreciation/engine/snapshots.h"
#include "depreciation/schoolfund/item_values.h"
#include "records/settings.h"
#include "sample/sample_register.h"
#include "support/driver.h"

namespace vurevidi::schoolfund {

/// The sample register of 1,000 holdings under one regime: groups partly reduced in many months, late
/// entries, value changes of both signs, custodial and deferred lines.
struct SampleYear {
    explicit SampleYear(Regime regime) {
        writeSampleRegister(root, 1000);
        updateSettings(root, [&](Settings& unit) { setRegime(unit, regime); });
    }

    /// Expects every category of the snapshots of the month just computed to foot.
    void expectSnapshotsFoot(const worksheet::ChosenMonth& chosen) {
        depreciation::expectSnapshotsFoot(depreciation::readSnapshot(root, depreciation::openingSnapshot),
                                          depreciation::readSnapshot(root, depreciation::closingSnapshot),
                                          chosen.period, chosen.period.end.rocText());
    }

    const test::ScratchFolder folder;
    test::FailingFiles files;
    DataRoot root{folder.path(), files};
};

}  // namespace vurevidi::schoolfund
