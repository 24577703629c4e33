// The school's real property. Dates, funding and origins are chosen so that every fund kind occurs: the
// school fund's own, custodial with and without the ministry's flag, deferred, and other public.
#include "sample/chance.h"
#include "sample/estate.h"
#include "sample/school.h"

namespace vurevidi::sample {
namespace {

// Dates are in ROC years: on(62, 8, 1) is 1 August 1973. For buildings and improvements the date
// also decides the source, by whether it lies before the school's base date, so moving one can
// change the fund kind.
constexpr auto on = Date::roc;
constexpr const char *ownFund = "校務基金", *publicBudget = "公務預算", *inCustody = "代管資產";

// The values are positional: number, name, date acquired, area, cost, funding, origin, later
// entries, date given up. A row may stop early and keep the defaults, but one with a last date
// must fill in the origin and the entries, if only with "" and {}. Two rows may share a number,
// since Estate tells them apart by serial.
std::vector<Premises> land() {
    const Text revalued = "公告地價調整";
    return {
        {"101010102",
         "校本部",
         on(62, 8, 1),
         18'420.5_dec,
         73'682'000,
         publicBudget,
         "原臺灣省政府移交",
         {{on(109, 1, 31), revalued, 0, 5'526'150}, {on(114, 12, 15), revalued, 0, 3'684'100}}},
        {"101010102",
         "實習工場區",
         on(75, 3, 12),
         9'260,
         33'336'000,
         publicBudget,
         "教育部經管撥用",
         {{on(114, 11, 20), revalued, 0, -926'000}}},
        {"101010101", "行政大樓基地", on(88, 6, 30), 2'315.75_dec, 11'578'750, publicBudget},
        {"101010201", "學生宿舍基地", on(107, 9, 14), 3'108.2_dec, 18'649'200},
        {"102010101", "第二運動場", on(110, 4, 6), 6'500, 19'500'000, ownFund, "其他公有（縣有）"},
        {"102010102",
         "東側通學道路",
         on(96, 10, 2),
         412.36_dec,
         1'237'080,
         publicBudget,
         "",
         {},
         on(114, 12, 22)},
        {"102010103", "實習農場", on(114, 11, 12), 4'820, 7'230'000, inCustody},
        {"102010102", "北側聯絡道路", on(114, 12, 5), 286.4_dec, 1'145'600},
    };
}

// December 0114 has an addition and a value change here and November a reduction, so the gallery's
// month and quarter both find movements. Shifting these dates would thin out their statements.
std::vector<Premises> improvements() {
    return {
        {"111010101",
         "四百公尺田徑場",
         on(101, 7, 20),
         8'200,
         12'600'000,
         publicBudget,
         "",
         {{on(111, 8, 25), "跑道面層更新", 0, 2'400'000}}},
        {"111010102",
         "室外籃球場四面",
         on(108, 10, 9),
         2'432,
         3'850'000,
         ownFund,
         "",
         {{on(114, 12, 8), "增設夜間照明", 0, 460'000}}},
        {"111010103", "教職員停車場", on(114, 11, 18), 960, 1'780'000},
        {"111010201",
         "校園環校道路",
         on(98, 5, 15),
         1'850.5_dec,
         2'220'000,
         publicBudget,
         "",
         {},
         on(114, 11, 27)},
        {"111010202", "南側圍牆", on(109, 2, 27), 186, 1'340'000, inCustody},
        {"111010203", "運動場排水溝", on(114, 12, 19), 240, 690'000},
    };
}

// A later entry can add area as well as value: the lift brings the first building's ledger to
// 4,862.35 + 38.5 = 4,900.85.
std::vector<Premises> buildings() {
    return {
        {"201030101",
         "行政大樓",
         on(89, 9, 1),
         4'862.35_dec,
         86'400'000,
         publicBudget,
         "原臺灣省政府移交",
         {{on(108, 12, 16), "耐震補強工程", 0, 9'800'000},
          {on(114, 11, 25), "增設無障礙電梯", 38.5_dec, 2'650'000}}},
        {"201040101", "勤學樓", on(94, 7, 28), 6'240, 112'000'000, publicBudget, "教育部補助興建"},
        {"201040101",
         "實習大樓",
         on(109, 6, 30),
         5'518.8_dec,
         158'600'000,
         ownFund,
         "",
         {{on(114, 12, 12), "屋頂防水隔熱工程", 0, 3'200'000}}},
        {"201040102",
         "學生活動中心",
         on(107, 3, 22),
         3'120,
         74'500'000,
         inCustody,
         "",
         {{on(112, 9, 5), "空調系統汰換", 0, 4'100'000}}},
        {"201060101", "青嵐學舍", on(110, 8, 16), 3'986.42_dec, 96'800'000},
        {"201060102", "校長宿舍", on(72, 4, 11), 168.6_dec, 1'260'000, publicBudget, "", {}, on(114, 12, 26)},
        {"201060102", "教職員宿舍", on(92, 1, 20), 842, 13'900'000, publicBudget, "其他公有（縣有）"},
        {"201070101", "器材倉庫", on(114, 11, 7), 324, 4'860'000},
        {"201070102", "學生車棚", on(114, 12, 17), 450, 1'575'000},
    };
}

// One list mixes land, an improvement and a building, because Estate::add picks the table by the
// property number.
std::vector<Premises> heritage() {
    return {
        {"101010102", "創校紀念園區", on(45, 9, 1), 1'260, 6'300'000, publicBudget},
        {"111010202", "紅磚校門及圍牆", on(45, 9, 1), 42, 380'000, publicBudget},
        {"201030102",
         "校史館（歷史建築）",
         on(45, 9, 1),
         386.2_dec,
         2'150'000,
         publicBudget,
         "",
         {{on(114, 12, 9), "屋瓦修復工程", 0, 1'480'000}}},
    };
}

}  // namespace

// The fixed premises are added before the plain parcels, so their serials and lot numbers don't
// depend on plainParcels. With 0 the loop adds nothing.
void writeRealProperty(DataRoot& root, int plainParcels) {
    Estate general(root, WorkArea::General), precious(root, WorkArea::Precious);
    for (const auto& kind : {land(), improvements(), buildings()}) {
        for (const Premises& premises : kind) general.add(premises);
    }
    for (const Premises& premises : heritage()) precious.add(premises);

    // Seeded with the count, so the same plainParcels gives the same parcels on each run. The
    // draws below stay in separate statements, because their order decides the values.
    Chance chance(plainParcels);
    for (int parcel = 1; parcel <= plainParcels; ++parcel) {
        const Date acquired = chance.between(school().firstEntry, school().lastEntry);
        // Drawn in hundredths: 8'000 becomes 80.00 and 300'000 becomes 3,000.00. At the lowest
        // rate of 900, the smallest parcel costs 72,000.
        const Decimal area = Decimal::scaled(chance.between(8'000, 300'000), 2);
        const Decimal cost = (area * chance.between(900, 2'400)).rounded();
        // Shares its number with the farm in land(), which already holds the first serial, so
        // these parcels continue after it.
        general.add({"102010103", "實習農場第" + std::to_string(parcel) + "區", acquired, area, cost});
    }
}

}  // namespace vurevidi::sample
