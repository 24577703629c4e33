#pragma once

#include "depreciation/software/software_register.h"
#include "support/driver.h"

namespace vurevidi::software {

/// The register of `SoftwareRegister` in the data root of a new installation.
struct StoredSoftwareRegister : SoftwareRegister, test::Driver {
    void store() {
        Transaction transaction(root);
        softwareBatches.write(root, batches);
        softwareHoldings.write(root, holdings);
        softwareValueChanges.write(root, changes);
        softwareReductions.write(root, reductions);
        softwareCatalogue.write(root, catalogue);
        transaction.commit();
    }
};

}  // namespace vurevidi::software
