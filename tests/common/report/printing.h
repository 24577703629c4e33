#pragma once

#include <string>
#include <vector>

#include "common/report/document.h"
#include "support/scratch.h"

namespace vurevidi::test {

struct Item {
    Text 編號, 序1, 序2, 品名, 使用;
    std::int64_t 數量 = 0;
    Decimal 單價;
    Date 購日;

    Fields fields() const {
        return {FIELD(編號, 20), FIELD(序1, 5),  FIELD(序2, 5),      FIELD(品名, 60),
                FIELD(使用, 20), FIELD(數量, 6), FIELD(單價, 16, 5), FIELD(購日)};
    }
};

/// Item n has the quantity n and the price 1,000.5; every third has a name that needs several lines.
inline std::vector<Item> numberedItems(int count) {
    const Item model{"3140101-03", "00001", "00005",    "個人電腦",
                     "總務處",     0,       1000.5_dec, Date::roc(114, 3, 5)};
    const Text longName = "高解析度雷射彩色多功能事務機（含自動送稿器、雙面列印及 Wireless 模組）";
    std::vector<Item> items(std::size_t(count), model);
    for (int number = 1; Item & item : items) {
        item.數量 = number;
        if (number++ % 3 == 0) item.品名 = longName;
    }
    return items;
}

/// Prints reports through layouts that the test writes into a paper folder of its own.
class Printing : public testing::Test {
protected:
    void writeLayout(const std::string& name, const std::string& toml) {
        disk().write(folder / (name + ".toml"), toml);
    }

    Document print(const std::string& toml, Report report) {
        writeLayout("trial", toml);
        report.layout = "trial";
        report.records["a1"] =
            RowSet({FieldSpec::text("校名", 50), FieldSpec::number("主會", 1)}, {{"青山國民小學", 2}});
        return Document(std::move(report), folder.path());
    }

    std::string pdfOf(const Document& document) {
        document.writePdf(folder / "trial.pdf");
        return folder / "trial.pdf";
    }

    ScratchFolder folder;
};

}  // namespace vurevidi::test
