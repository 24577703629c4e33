#include "records/structure.h"

namespace vurevidi {
namespace {

bool holdsFigureWiderThan(const Dbf& table, std::size_t field, int width) {
    for (std::size_t record = 0; record < table.size(); ++record) {
        if (std::ssize(table.get(record, field).number().fixed()) > width) return true;
    }
    return false;
}

FieldSpecs sparingLargeFigures(const Dbf& table, FieldSpecs wanted) {
    for (FieldSpec& field : wanted) {
        const auto position = table.find(field.name);
        if (!position || !field.isNumber()) continue;
        const FieldSpec& stored = table.fields()[*position];
        if (stored.width > field.width && holdsFigureWiderThan(table, *position, field.width)) field = stored;
    }
    return wanted;
}

}  // namespace

void complete(DataRoot& root, std::string_view table, const FieldSpecs& layout, const FieldSpecs& resized) {
    // A table that is up to date is not read at all.
    if (Dbf::isComplete(root.fieldsOf(table), layout, resized)) return;
    root.change(table, [&](Dbf& stored) {
        stored.addMissing(layout);
        stored.alter(sparingLargeFigures(stored, resized));
    });
}

void rebuild(DataRoot& root, std::string_view table, const FieldSpecs& layout) {
    if (root.hasTable(table)) {
        root.change(table, [&](Dbf& stored) { stored.restructure(sparingLargeFigures(stored, layout)); });
    } else {
        root.replaceTable(table, RowSet(layout, {}));
    }
}

}  // namespace vurevidi
