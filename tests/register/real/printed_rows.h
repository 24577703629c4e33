#pragma once

#include <string>
#include <vector>

#include "register/real/estate.h"

namespace vurevidi::real {

/// The named fields of each row that a report prints, with "|" between them.
inline std::vector<std::string> columns(const Report& report, const std::vector<std::string>& names) {
    std::vector<std::string> rows(report.rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const std::string& name : names)
            rows[row] += (&name == &names.front() ? "" : "|") + report.rows.at(row, name).text().utf8();
    }
    return rows;
}

}  // namespace vurevidi::real
