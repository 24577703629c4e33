#pragma once

#include "common/report/grid.h"

namespace vurevidi::paper {

/// The columns of a layout's ruled table, from which all the table's bands are made.
class Columns {
public:
    /// Each is written "head/subhead | cell | width | sum | when condition". `look` gives type size and row
    /// height.
    Columns(const Strings& written, Grid look, const Scope& scope);

    Bands heads() const;
    /// The row printed for each entry.
    Bands detail() const;
    /// A statement's rows: each gives the values of the columns' $1, $2 and so on.
    Bands statement(const Strings& rows) const;
    Bands blankRow() const;
    /// A row across all columns. Like `total`, none for an empty caption.
    Bands heading(const std::string& caption) const;
    Bands total(const std::string& caption) const;

private:
    struct Column {
        Strings head;
        std::string cell, total;
    };

    void add(const std::string& written, std::size_t number);

    std::vector<Column> columns_;
    /// For each written column, whether its condition holds.
    std::vector<bool> shown_;
    Grid look_;
    Scope scope_, entryScope_;
};

}  // namespace vurevidi::paper
