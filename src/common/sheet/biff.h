#pragma once

#include <cstdint>

/// The workbook stream of an .xls file: records that each begin with their type and the length of the rest.
namespace vurevidi::biff {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;

enum class Record : u16 {
    Formula = 0x0006,
    End = 0x000A,
    DateMode = 0x0022,
    Password = 0x002F,
    Font = 0x0031,
    Continue = 0x003C,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    Sheet = 0x0085,
    ShortNumbers = 0x00BD,
    RichText = 0x00D6,
    CellFormat = 0x00E0,
    SharedTexts = 0x00FC,
    SharedText = 0x00FD,
    Dimensions = 0x0200,
    Blank = 0x0201,
    Number = 0x0203,
    Text = 0x0204,
    LogicalOrError = 0x0205,
    FormulaText = 0x0207,
    SheetWindow = 0x023E,
    ShortNumber = 0x027E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

inline constexpr u16 excel5 = 0x0500, excel97 = 0x0600;
inline constexpr int mostColumns = 256;

/// The two low bits of a short number; the other 30 are an integer or the top of a floating-point number.
inline constexpr u32 inHundredths = 1, isInteger = 2;
inline constexpr int shortNumberShift = 2;

}  // namespace vurevidi::biff
