#pragma once

#include <vector>

#include "records/stored_table.h"

/// The coded texts of real property. Items store the text and its code, never a reference to the row.
namespace vurevidi {

/// One entry of a code list. The code is blank for an entry that a clerk typed.
struct Code {
    /// The list's id, such as "B02". The towns of a county are the list whose id is the county's code.
    Text list;
    Text code, text;
};

/// A row of the land code lists (table b1).
struct LandCode : Code {
    Fields fields() const { return {{"a1", list, 3}, {"a2", code, 2}, {"a3", text, 20}}; }
};

/// A row of the general code lists (table 代).
struct GeneralCode : Code {
    Fields fields() const { return {{"a", list, 3}, {"b", code, 2}, {"c", text, 20}}; }
};

/// A town or district with its land-administration codes (table 區域代碼).
struct District {
    Text 縣市, 縣市碼, 區名;
    int 區碼 = 0;

    Fields fields() const { return {FIELD(縣市, 10), FIELD(縣市碼, 2), FIELD(區名, 10), FIELD(區碼, 2)}; }
};

inline constexpr StoredTable<LandCode> landCodes{"b1"};
inline constexpr StoredTable<GeneralCode> generalCodes{"代"};
inline constexpr StoredTable<District> districts{"區域代碼"};

/// Which of the two code tables a list is in: b1 or 代.
enum class CodeTable { Land, General };

/// The entries of one list, in table order.
std::vector<Code> codeList(DataRoot& root, CodeTable table, const Text& list);

/// The code of the first entry with this text; blank when there is none.
Text codeOf(const std::vector<Code>& entries, const Text& text);

/// Whether a typed text would join the list: it is not blank, not listed yet, and a name, which holds a
/// letter or a Chinese character, so that a number or a date typed into the box by mistake never does.
bool joinsCodeList(DataRoot& root, CodeTable table, const Text& list, const Text& text);

/// Appends a typed text with a blank code, if it joins the list. Returns whether it did.
bool addToCodeList(DataRoot& root, CodeTable table, const Text& list, const Text& text);

}  // namespace vurevidi
