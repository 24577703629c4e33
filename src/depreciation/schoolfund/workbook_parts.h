#pragma once

#include <array>
#include <string>

#include "depreciation/schoolfund/workbooks.h"

/// What the two statement workbooks share.
namespace vurevidi::schoolfund::sheet {

enum Column { A = 1, B, C, D, E, F, G, H, I, J, K, L };

inline constexpr int smallType = 10;
inline const CellStyle small{.size = smallType}, centred{.align = CellAlign::Centre},
    right{.align = CellAlign::Right};
inline const CellStyle wholeFigure{.format = "##,###,###,##0"};
/// The columns are narrow: without it a long text is cut off, and a large figure shows as ###.
inline const CellStyle fitting{.shrink = true};

inline Workbook landscapeBook(std::vector<double> widths) {
    Workbook book;
    book.setWidths(std::move(widths));
    book.setup = {.landscape = true, .zoom = 80};
    return book;
}

/// The unit's name, the statement's and the fund's, on three rows from `top`.
inline void putTitles(Workbook& book, int top, const Settings& settings, const Text& statement,
                      const Heading& heading) {
    book.put({top, A, top, L}, settings.校名.trimmed(), centred.with({.size = 16}));
    book.put({top + 1, A, top + 1, L}, statement, centred.with({.size = 12}));
    book.put({top + 2, A, top + 2, L}, heading.標.trimmed(), centred.with({.size = 12}));
}

/// Moved right by some blanks, so that it stands centred on the page and not in its cells.
inline Text indentedPeriod(const Heading& heading, std::size_t blanks) {
    return Text().paddedRight(blanks) + heading.年.trimmed();
}

inline Text madeOn(const Heading& heading) {
    return "製表日期：" + heading.today.rocText();
}

inline void putSeals(Workbook& book, int row, const std::array<Column, 5>& columns,
                     const Settings& settings) {
    const std::array captions{"製表", "覆核", "主辦財產管理人員",
                              settings.主會 == 1 ? "主辦主計人員" : "主辦會計人員", "機關首長"};
    for (std::size_t seal = 0; seal < captions.size(); ++seal) book.put({row, columns[seal]}, captions[seal]);
    book.style({row, columns.front()}, right);
}

}  // namespace vurevidi::schoolfund::sheet
