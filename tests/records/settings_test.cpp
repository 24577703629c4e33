/*
 * Stores settings with updateSettings or storePassword and reads them back by another route: raw
 * fields of dbf/a1, a report's records, regimeOf or acceptsPassword. Going round the writing code
 * shows what the table really holds. Both fixture names stand for Installed, so they differ only
 * in how the tests are grouped.
 */
#include "records/settings.h"

#include "installed.h"
#include "records/password.h"

namespace vurevidi::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using SettingsRecord = Installed;
using Password = Installed;

TEST_F(SettingsRecord, AccountOnlyBalancesLieInTheFieldsOfTheirAreaAndClass) {
    updateSettings(root, [](Settings& settings) {
        settings.accountOnly(WorkArea::General, BalanceClass::LandImprovements) = {1, 100};
        settings.accountOnly(WorkArea::NonConsumables, BalanceClass::Machinery) = {2, 200};
        settings.accountOnly(WorkArea::NonConsumables, BalanceClass::Books) = {3, 300};
        settings.accountOnly(WorkArea::Precious, BalanceClass::MotorVehicles) = {4, 400};
    });
    std::vector<std::string> stored;
    // The pairs follow the order of the assignments above, first field first: {1, 100} must lie in
    // g111 and a111. The names follow no single pattern (m3 but m51), so each is spelled out.
    for (const char* field : {"g111", "a111", "m3", "d31", "m51", "d51", "n41", "e41"}) {
        stored.push_back(column("dbf/a1", field).front());
    }
    EXPECT_THAT(stored, ElementsAre("1", "100", "2", "200", "3", "300", "4", "400"));
}

TEST_F(SettingsRecord, ALayoutCanReadItButNotThePassword) {
    updateSettings(root, [](Settings& settings) {
        settings.校名 = "青嵐高中";
        settings.pass = "secret";
    });
    const RowSet a1 = reportOf(root, "lab", {}).records.at("a1");
    EXPECT_EQ(a1.at(0, "校名"), Value("青嵐高中"));
    EXPECT_TRUE(a1.at(0, "pass").isBlank());
}

TEST_F(SettingsRecord, OfTwoRegimeFlagsTheLaterOneInTheOrder私中地Wins) {
    struct Case {
        bool 私, 中, 地;
        Regime regime;
    };
    // The combined flags settle the order: 私 with 中 gives Central, and 地 beats both.
    for (const Case& c :
         {Case{false, false, false, Regime::SchoolFund}, Case{true, false, false, Regime::PrivateSchool},
          Case{false, true, true, Regime::Local}, Case{true, true, false, Regime::Central},
          Case{true, false, true, Regime::Local}, Case{true, true, true, Regime::Local}}) {
        updateSettings(root, [&](Settings& stored) {
            stored.私 = c.私;
            stored.中 = c.中;
            stored.地 = c.地;
        });
        EXPECT_EQ(regimeOf(settings(root)), c.regime) << c.私 << c.中 << c.地;
    }
}

TEST_F(Password, IsKeptAsASaltedHashAndComparedExactly) {
    // Until a password is stored, every entry is accepted.
    EXPECT_TRUE(acceptsPassword(root, "anything"));
    storePassword(root, " Abc123 ");
    const std::string first = settings(root).pass.utf8();
    EXPECT_THAT(first, StartsWith("$argon2id$"));
    EXPECT_TRUE(acceptsPassword(root, "Abc123  "));
    // Surrounding blanks are ignored, but case and length count. The stored hash is tried too,
    // since it must not serve as its own password.
    for (const std::string& wrong : {std::string("abc123"), std::string("Abc1234"), std::string(), first}) {
        EXPECT_FALSE(acceptsPassword(root, wrong)) << wrong;
    }
    // The same password stored again gives another text because of the salt. A blank one removes
    // the password.
    storePassword(root, "Abc123");
    EXPECT_NE(settings(root).pass.utf8(), first);
    storePassword(root, " ");
    EXPECT_FALSE(hasPassword(root));
}

TEST_F(Password, AClearOneInANarrowFieldBecomesAHashWhenItIsFirstEntered) {
    // Ten characters cannot hold an argon2id hash, so the field has to be widened before the clear
    // text can be replaced.
    alter("dbf/a1", {FieldSpec::text("pass", 10)});
    updateSettings(root, [](Settings& settings) { settings.pass = "Open7"; });
    // Refused entries must leave the clear password as it is.
    for (const char* wrong : {"open7", "Open", "Open77", ""})
        EXPECT_FALSE(acceptsPassword(root, wrong)) << wrong;
    EXPECT_EQ(settings(root).pass, "Open7");

    EXPECT_TRUE(acceptsPassword(root, " Open7"));
    startAndLogIn();
    EXPECT_EQ(disk().read(folder / "dbf/a1.dbf").find("Open7"), std::string::npos);
    EXPECT_TRUE(acceptsPassword(root, "Open7"));
}

}  // namespace
}  // namespace vurevidi::test
