#pragma once

#include "depreciation/schoolfund/worksheet_register.h"
#include "records/sources.h"
#include "support/driver.h"

namespace vurevidi::schoolfund {

/// The register as the general property of a new installation, whose fund began on 110/01/01.
struct StoredRegister : WorksheetRegister, test::Driver {
    StoredRegister() {
        catalogue.insert(catalogue.end(), {{"111", "土地改良物"}, {"2", "房屋"}, {"3", "機械"}});
        updateSettings(root, [](Settings& unit) {
            unit.校名 = "青嵐高中";
            unit.上傳代號 = "X1";
            unit.基日 = day("110/01/01");
            unit.殘 = 2;
        });
    }

    void store() { storeIn(root); }

    /// The named fields of each row of a stored table, with "|" between them.
    std::vector<std::string> stored(std::string_view table, const std::vector<std::string>& fields) {
        const Dbf& dbf = root.read(table);
        std::vector<std::string> lines;
        for (std::size_t record = 0; record < dbf.size(); ++record) {
            std::string line;
            for (const std::string& field : fields) line += "|" + dbf.get(record, field).text().utf8();
            lines.push_back(line.substr(1));
        }
        return lines;
    }
};

}  // namespace vurevidi::schoolfund
