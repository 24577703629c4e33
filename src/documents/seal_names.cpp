/*
 * Spreads the signers' names over one line and maintains the stored names offered for picking.
 * Adding and removing both compare trimmed names, but adding also accepts a listed name that
 * merely begins with the new one as a match.
 */
#include "documents/seal_names.h"

#include <string>

#include "common/value/queries.h"
#include "records/lists.h"

namespace vurevidi::documents {
namespace {

constexpr std::size_t lineWidth = 190;

// Holds a reference to the name, so the predicate must not outlive the caller's argument.
auto isNamed(const Text& name) {
    return [&name](const SealName& row) { return row.用印.trimmedEquals(name); };
}

}  // namespace

Text sealLine(const std::vector<Text>& names) {
    const std::vector<Text> signers = where(names, [](const Text& name) { return !name.isBlank(); });
    // Also keeps the division below from dividing by zero.
    if (signers.empty()) return {};
    std::size_t length = 0;
    for (const Text& name : signers) length += name.trimmed().size();
    // Three names of 6 bytes leave 190 - 18 = 172, so each gap is 57 and the line has 189. Names
    // that already reach the width get no gap; without that test the unsigned subtraction would
    // wrap around.
    const Text gap = std::string(length < lineWidth ? (lineWidth - length) / signers.size() : 0, ' ');
    Text line;
    for (const Text& name : signers) line += name.trimmed() + gap;
    return line;
}

std::vector<Text> listedSealNames(DataRoot& root) {
    std::vector<Text> names;
    for (const SealName& row : sealNames(root)) names.push_back(row.用印);
    return names;
}

bool rememberSealName(DataRoot& root, const Text& name) {
    // A long name is looked up as it would be stored, or it would be appended again and again.
    const Text stored = name.trimmed().left(fieldsOf<SealName>().front().width);
    // Works one way only: a listed 王大明 keeps 王大 from being added, but a listed 王大 does not keep
    // 王大明 out.
    const auto beginsWithIt = [&](const SealName& row) { return row.用印.trimmed().beginsWith(stored); };
    if (stored.isBlank() || sealNames(root).find(beginsWithIt)) return false;
    sealNames(root).append({stored});
    return true;
}

void forgetSealName(DataRoot& root, const Text& name) {
    sealNames(root).removeIf(isNamed(name));
}

void forgetSealNameOnce(DataRoot& root, const Text& name) {
    if (const auto id = sealNames(root).find(isNamed(name))) sealNames(root).remove(*id);
}

}  // namespace vurevidi::documents
