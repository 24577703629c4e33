#include "records/settings.h"

namespace vurevidi {
namespace {

constexpr RowId onlyRow = 0;

Table<Settings>& oneRowTable(DataRoot& root) {
    Table<Settings>& table = settingsTable(root, Marked::Shown);
    if (table.empty()) throw Error("設定檔「" + table.name() + "」沒有資料，請由備份還原。");
    return table;
}

}  // namespace

std::optional<AccountOnlyFields> accountOnlyFields(WorkArea area, BalanceClass balanceClass) {
    constexpr std::array suffixes{"1", "111", "2", "3", "41", "42", "51", "52"};
    const std::string suffix = suffixes.at(static_cast<int>(balanceClass));
    if (area == WorkArea::General) return AccountOnlyFields{"g" + suffix, "a" + suffix};
    if (area == WorkArea::Precious) return AccountOnlyFields{"n" + suffix, "e" + suffix};
    if (balanceClass < BalanceClass::Machinery) return std::nullopt;
    return AccountOnlyFields{"m" + suffix, balanceClass == BalanceClass::Machinery ? "d31" : "d" + suffix};
}

Fields Settings::fields() const {
    Fields all{FIELD(校名, 50),   FIELD(經辦單位, 30), FIELD(機關代號, 30), FIELD(上傳代號, 30),
               FIELD(用, 20),     FIELD(增加, 20),     FIELD(移動, 20),     FIELD(減損, 20),
               FIELD(增減值, 20), FIELD(姓名, 10),     FIELD(電, 15),       FIELD(傳真, 15),
               FIELD(行動, 15),   FIELD(mail, 30),     FIELD(pass, 128),    FIELD(run, 1),
               FIELD(b1),         FIELD(b2),           FIELD(b3),           FIELD(b4, 20),
               FIELD(b5, 10),     FIELD(b6, 12),       FIELD(b7, 6)};
    for (const WorkArea area : workAreas) {
        for (const BalanceClass balanceClass : balanceClasses) {
            if (const auto names = accountOnlyFields(area, balanceClass)) {
                all.emplace_back(names->amount, accountOnly(area, balanceClass).amount, 15);
                all.emplace_back(names->quantity, accountOnly(area, balanceClass).quantity, 10);
            }
        }
    }
    all.insert(all.end(),
               {FIELD(無形資產, 1), FIELD(m11, 10),   FIELD(m12, 15),   FIELD(m21, 10),      FIELD(m22, 15),
                FIELD(m31, 10),     FIELD(m32, 15),   FIELD(n11, 10),   FIELD(n12, 15),      FIELD(n21, 10),
                FIELD(n22, 15),     FIELD(n31, 10),   FIELD(n32, 15),   FIELD(通訊, 50),     FIELD(新, 1),
                FIELD(電話, 20),    FIELD(國有, 1),   FIELD(借字, 20),  FIELD(法人, 40),     FIELD(back, 50),
                FIELD(基日),        FIELD(上傳, 50),  FIELD(標, 1),     FIELD(折_機, 15),    FIELD(折_交, 15),
                FIELD(折_雜, 15),   FIELD(基金, 20),  FIELD(攤, 1),     FIELD(殘, 1),        FIELD(部別, 1),
                FIELD(私, 1),       FIELD(折_改, 15), FIELD(折_建, 15), FIELD(標_價, 1),     FIELD(標_人, 1),
                FIELD(標_地, 1),    FIELD(主會, 1),   FIELD(標_單, 1),  FIELD(百分比, 5, 3), FIELD(中, 1),
                FIELD(地, 1)});
    return all;
}

Settings settings(DataRoot& root) {
    return oneRowTable(root)[onlyRow];
}

void updateSettings(DataRoot& root, const std::function<void(Settings&)>& edit) {
    oneRowTable(root).update(onlyRow, edit);
}

WorkArea areaOf(const Settings& settings) {
    for (const WorkArea area : workAreas) {
        if (settings.run == static_cast<int>(area)) return area;
    }
    return WorkArea::General;
}

WorkArea currentArea(DataRoot& root) {
    return areaOf(oneRowTable(root)[onlyRow]);
}

// The flags are tested 私, 中, 地 and the last one set wins, so a record that has 中 and 地 both set (the
// main menu never leaves one so) is local, as the government screens read it.
Regime regimeOf(const Settings& settings) {
    if (settings.地) return Regime::Local;
    if (settings.中) return Regime::Central;
    return settings.私 ? Regime::PrivateSchool : Regime::SchoolFund;
}

void setRegime(Settings& settings, Regime regime) {
    settings.私 = regime == Regime::PrivateSchool;
    settings.中 = regime == Regime::Central;
    settings.地 = regime == Regime::Local;
}

Report reportOf(DataRoot& root, std::string layout, RowSet rows, std::map<std::string, Value> variables) {
    Settings printable = settings(root);
    printable.pass = {};
    Report report;
    report.layout = std::move(layout);
    report.rows = std::move(rows);
    report.variables = std::move(variables);
    report.records["a1"] = RowSet::of(std::move(printable));
    return report;
}

}  // namespace vurevidi
