#pragma once

#include <vector>

#include "records/catalogue.h"
#include "records/change_plan.h"
#include "records/code_lists.h"
#include "records/software.h"

/// The rows that a new installation begins with, from the files in starter/.
namespace vurevidi::starter {

/// In ascending number, and only the categories that the work area registers.
std::vector<CatalogueItem> catalogue(WorkArea area);
std::vector<SoftwareCatalogueItem> softwareCatalogue();
std::vector<LandCode> landCodes();
/// With the counties and each county's towns.
std::vector<GeneralCode> generalCodes();
std::vector<District> districts();
std::vector<PlanLine> planLines();

}  // namespace vurevidi::starter
