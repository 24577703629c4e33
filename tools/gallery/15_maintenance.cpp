/*
 * Walks through the maintenance and checks screens and pictures them. The first tour takes its
 * search values from a holding that has a value change, so that the record pages have something to
 * show. The second damages the register inside an open transaction and runs the checks over it.
 */
#include <algorithm>

#include "gallery.h"
#include "records/movable.h"
#include "shell/screens/checks_screen.h"
#include "shell/screens/maintenance/maintenance_screen.h"

namespace vurevidi::test {
namespace {

/// A holding with a value change of its own, and with a reduction too if the sample has such a one.
Holding eventfulHolding(const MovableTables& tables) {
    const auto isOn = [](const auto& row) {
        return [&row](const auto& other) {
            return other.編號 == row.編號 && other.序1 == row.序1 && other.序2 == row.序2;
        };
    };
    const auto reduced = tables.valueChanges.find(
        [&](const ValueChange& change) { return tables.reductions.find(isOn(change)).has_value(); });
    const auto held = tables.valueChanges.find(
        [&](const ValueChange& change) { return tables.holdings.find(isOn(change)).has_value(); });
    // The argument of value_or is evaluated even when reduced is set, so the sample must have a
    // value change whose holding is still in the register. The change that is chosen must have a
    // holding too, or value() throws.
    return tables
        .holdings[tables.holdings.find(isOn(tables.valueChanges[reduced.value_or(held.value())])).value()];
}

TEST_F(Gallery, Maintenance) {
    const Holding holding = eventfulHolding({root, WorkArea::General});
    open<shell::MaintenanceScreen>();
    shoot("opened");
    desktop.expectPicker("/media/財產備份");
    click("備份路徑設定");
    click("財產檔案備份作業");
    type("編號", holding.編號);
    type("g3", "12");
    type("a3", "1486500");
    type("g51", "3200");
    type("a51", "864000");
    click("保管人");
    pick("原保管人", holding.保管);
    pick("narrowing", holding.使用);
    pick("新保管人", entries("新保管人").front());
    shoot("files");

    click("財產資料維護");
    type("sought", holding.編號);
    const std::vector<std::string> listed = cells("財產編號");
    // A cell joins number and first serial with a space, and the position of that text in the
    // column is the row to click.
    clickCell("財產編號",
              int(std::ranges::find(listed, (holding.編號 + " " + holding.序1).utf8()) - listed.begin()));
    shoot("records");

    click("廠商資料維護");
    shoot("vendors");
    click("設定單位基本資料");
    type("系統維護", "pvo9846");
    shoot("unit");
    click("經費來源資料維護");
    typeCell("欲修改名稱", 1, "教育部專案補助款");
    shoot("funding");
}

TEST_F(Gallery, MaintenanceChecks) {
    // Never committed: the other tours find the register whole.
    const Transaction damage(root);
    const MovableTables tables(root, WorkArea::General);
    const BatchKey lost = tables.valueChanges[0].inx;
    // Takes away the batch of the first value change and those numbered 1, 401, 801 and so on,
    // while the rows that refer to them stay.
    tables.batches.removeIf([&](const Batch& batch) { return batch.inx == lost || batch.inx % 400 == 1; });

    open([](Session& shared) { return std::make_unique<shell::ChecksScreen>(shared, false); });
    click("偵        測");
    shoot();
}

}  // namespace
}  // namespace vurevidi::test
