#pragma once

#include "records/real.h"

/// The house data: three sheets of fixed columns, each with a row for every building.
namespace vurevidi::real {

enum class HouseSheet { Buildings, BaseLand, UsingUnits };

/// Makes the folder excel/, unless it exists.
void prepareHouseExport(DataRoot& root);

/// Builds the sheet as sql/M0 and writes it to excel/, in the place of an earlier one.
void exportHouseSheet(const RealTables& tables, HouseSheet sheet);

}  // namespace vurevidi::real
