/*
 * Keeps picked folders as text in the settings table and turns them back into paths. Storing
 * checks the text first, then widens the field and writes the value in one transaction, so a
 * refused path changes nothing.
 */
#include "records/folders.h"

namespace vurevidi {
namespace {

constexpr std::size_t longestField = 254;

Text storedForm(DataRoot& root, const Path& folder) {
    const std::string written = (folder / "").string();
    const auto refusal = [&](const std::string& reason) {
        return Error("資料夾「" + folder.string() + "」" + reason + "，請另選資料夾。");
    };
    const std::optional<Text> text = Text::fromUtf8(written);
    // The text is resolved again just as `storedFolder` will do it, and must give the very same
    // folder. A name that converts but comes back different is refused too.
    if (!text || root.pathOf(text->utf8()) / "" != folder / "") throw refusal("的名稱含有無法儲存的字元");
    if (text->size() > longestField) throw refusal("的路徑過長");
    return *text;
}

}  // namespace

void storeFolder(DataRoot& root, Text Settings::*setting, const std::optional<Path>& folder) {
    const Text path = folder ? storedForm(root, *folder) : Text();
    const Settings sample;
    // The column's name is found from the member pointer, so callers name only the member.
    const std::string field = layoutOf<Settings>().specOf(&sample, &(sample.*setting)).name;

    Transaction transaction(root);
    // Must come before the update: a path of 90 bytes has no room in a field of 50.
    root.change(settingsTable.path,
                [&](Dbf& table) { table.widen({FieldSpec::text(field, static_cast<int>(path.size()))}); });
    updateSettings(root, [&](Settings& settings) { settings.*setting = path; });
    transaction.commit();
}

void storePickedFolder(DataRoot& root, Text Settings::*setting, const std::optional<Path>& picked) {
    if (picked) storeFolder(root, setting, picked);
}

std::optional<Path> storedFolder(DataRoot& root, Text Settings::*setting) {
    const Text path = (settings(root).*setting).trimmed();
    if (path.isBlank()) return std::nullopt;
    const Path folder = root.pathOf(path.utf8());
    return root.files().isFolder(folder) ? std::optional(folder) : std::nullopt;
}

}  // namespace vurevidi
