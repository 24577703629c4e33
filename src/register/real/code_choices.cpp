/*
 * Prepares code lists for choosing towns, by sorting, recoding or joining the lists that the data
 * root supplies.
 */
#include "register/real/code_choices.h"

#include "common/value/queries.h"

namespace vurevidi::real {

std::vector<Code> inCodeOrder(std::vector<Code> entries) {
    sortBy(entries, &Code::code);
    return entries;
}

std::vector<Code> townsOfCountyCode(DataRoot& root, const Text& code) {
    return code.isBlank() ? std::vector<Code>() : codeList(root, CodeTable::General, code);
}

std::vector<Code> parcelTownsOfCountyCode(DataRoot& root, const Text& code) {
    std::vector<Code> towns = townsOfCountyCode(root, code);
    // Works on the returned copy, so townsOfCountyCode still gives the town its listed code.
    for (Code& town : towns) {
        if (town.code.trimmedEquals("嘉義市")) town.code = "01";
    }
    return towns;
}

std::vector<Code> townsOfCountyNamed(DataRoot& root, const Text& name) {
    const auto named =
        where(generalCodes(root), [&](const Code& entry) { return entry.text.trimmedEquals(name); });
    std::vector<Code> towns;
    // Several entries may carry the name. Each different code is looked up once, so a repeated
    // entry does not repeat its towns.
    for (const Text& code : distinctTexts(named, &Code::code)) {
        const std::vector<Code> more = townsOfCountyCode(root, code);
        towns.insert(towns.end(), more.begin(), more.end());
    }
    return towns;
}

std::vector<Code> uncoded(const std::vector<Text>& texts) {
    std::vector<Code> entries;
    // The code member keeps its default value.
    for (const Text& text : texts) entries.push_back({.text = text});
    return entries;
}

}  // namespace vurevidi::real
