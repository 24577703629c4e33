#include "depreciation/software/screens/report_screen.h"
#include "depreciation/software/statements.h"
#include "gallery.h"
#include "records/property_number.h"
#include "records/software.h"

namespace vurevidi::test {
namespace {

/// The sample's software with a month of December 0114 that has every kind of line: the image software bought
/// in two ranges of different sources, the design software raised in March and again in December, the
/// database lowered in December, and the administration system retired beside the office suite. The design
/// software keeps a tenth of its cost, so that the residual columns print.
struct SoftwareReportsGallery : Gallery {
    SoftwareReportsGallery() : Gallery(sampleCopy("software-reports", [](Settings&) {})) {
        const SoftwareTables tables(root);
        Transaction transaction(root);
        const auto of = [](const char* number, const char* first) {
            return [=](const auto& row) {
                return row.編號.trimmedEquals(number) && row.序1.trimmedEquals(first);
            };
        };
        tables.catalogue.updateIf(
            [](const SoftwareCatalogueItem& item) { return item.編號.trimmedEquals("7001020102"); },
            [](SoftwareCatalogueItem& item) { item.殘值 = Decimal::scaled(1, 1); });
        const RowId images = tables.holdings.find(of("7001020102", "00013")).value();
        tables.holdings.update(images, [](SoftwareHolding& holding) { setRange(holding, {13, 15}); });
        SoftwareHolding second = tables.holdings[images];
        setRange(second, {16, 18});
        second.地點 = "美術教室";
        second.來源 = "教學訓輔";
        tables.holdings.append(second);

        const SoftwareHolding& design =
            tables.holdings[tables.holdings.find(of("7001020102", "00001")).value()];
        const SoftwareHolding& database =
            tables.holdings[tables.holdings.find(of("7001010102", "00001")).value()];
        for (const auto& [holding, day, perUnit, number] :
             {std::tuple(&design, Date::roc(114, 3, 10), Decimal(1'000), "11403-012"),
              std::tuple(&design, Date::roc(114, 12, 5), Decimal(500), "11412-004"),
              std::tuple(&database, Date::roc(114, 12, 20), Decimal(-6'000), "11412-017")}) {
            SoftwareValueChange change;
            copyByName(*holding, change);
            change.增日 = day;
            change.增號 = number;
            change.增單 = perUnit;
            change.增傳字 = "支";
            change.增傳號 = day.rocDigits();
            change.增因 = perUnit > 0 ? "版本升級" : "授權範圍縮減";
            tables.valueChanges.append(change);
        }

        const SoftwareHolding system =
            tables.holdings[tables.holdings.find(of("7001020201", "00001")).value()];
        SoftwareReduction reduction;
        copyByName(system, reduction);
        reduction.單價 = 960'000;
        reduction.減日 = Date::roc(114, 12, 28);
        reduction.減因 = "報廢";
        reduction.減損 = "系統汰換";
        reduction.減號 = "11412-031";
        reduction.減傳字 = "轉";
        reduction.減傳號 = "1141228";
        tables.reductions.append(reduction);
        transaction.commit();
    }
};

TEST_F(SoftwareReportsGallery, SoftwareReports) {
    open<software::ReportScreen>();
    shoot("vouchers");
    click("依「入帳日期」條件列印 ");
    type("開始日期", "0114/11/01");
    type("結束日期", "0114/12/31");
    // Four copies of each voucher; the gallery keeps the first, captioned.
    for (const char* box : {"不分聯", "有第四聯", "第四聯"}) click(box);
    shoot("copies");
    for (const char* voucher : {"電腦軟體增加單", "電腦軟體增(減)值單", "電腦軟體減損單"}) {
        click(voucher);
        click("開始列印");
    }
    click("電腦軟體增加單");
    click("首長用印");
    click("開始列印");

    click("電腦軟體增減結存表");
    type("開始日期", "0114/12/15");
    shoot("statements");
    click("開始列印");
    click("電腦軟體備查簿");
    click("開始列印");
    const std::string workbook = software::amortisationWorkbookOf(Month::roc(114, 12));
    disk().write(folder / "workbooks" / Path(workbook).filename(), disk().read(root.pathOf(workbook)));
}

}  // namespace
}  // namespace vurevidi::test
