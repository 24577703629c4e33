#pragma once

#include <string>
#include <vector>

#include "common/table/row_set.h"

namespace vurevidi::test {

/// Each row as the named fields, with "|" between them.
inline std::vector<std::string> shown(const RowSet& rows, const std::vector<std::string>& fields) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::string line;
        for (const std::string& field : fields) line += "|" + rows.at(row, field).text().utf8();
        lines.push_back(line.substr(1));
    }
    return lines;
}

}  // namespace vurevidi::test
