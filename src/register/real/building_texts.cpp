/*
 * Puts together the display texts of a building from their separate parts, adding words such as 段
 * and 號 on the way.
 */
#include "register/real/building_texts.h"

#include "register/real/wording.h"

namespace vurevidi::real {
namespace {

Text hyphenated(const Text& number, const Text& subNumber) {
    return number.trimmed() + " - " + subNumber.trimmed();
}

// Takes the building by value, so the words go into a copy and the caller's parts stay bare.
Text addressOf(Building building) {
    appendAddressWords(building);
    Text address;
    for (const Text& part : {building.F012, building.F013, building.F01_4, building.F01_5, building.F01_6,
                             building.F01_7, building.F01_8, building.F01_9, building.F01_10}) {
        address += part.trimmed();
    }
    return address;
}

}  // namespace

void appendAddressWords(Building& building) {
    building.F01_6 = worded("", building.F01_6, "段");
    building.F01_7 = worded("", building.F01_7, "巷");
    building.F01_8 = worded("", building.F01_8, "弄");
    building.F01_9 = worded("", building.F01_9, "號");
    // A floor of 3 becomes 3樓, while 3樓之2 holds the word already and is left as it is.
    building.F01_10 = worded("", building.F01_10, building.F01_10.contains("樓") ? "" : "樓");
}

void composeTexts(Building& building) {
    building.F01 = addressOf(building);
    building.F02 = hyphenated(building.F02_1, building.F02_2);
    building.F03 = worded("(", building.F03_1, ")") + worded("", building.F03_2, "字") +
                   worded("第", building.F03_3, "號");
    building.H02 = hyphenated(building.H02_1, building.H02_2);
}

}  // namespace vurevidi::real
