#pragma once

#include <string>
#include <vector>

#include "register/movable/screens/registration_screen.h"
#include "small_register.h"

namespace vurevidi::movable {

/// A new installation with its starter software catalogue, driven through the software screens.
class SoftwareScreens : public SmallRegister {
protected:
    /// 文書處理軟體, an item of ten characters.
    const Text office = "7001020101";
    Software software{root};

    /// Unless it is the screen in front already.
    void openRegistration() {
        if (!isOpen() || screen().objectName() != "電腦軟體") open<SoftwareRegistrationScreen>();
    }

    /// Walks the tree down to 文書處理軟體 and opens a new entry of it.
    void startOfficeEntry() {
        openRegistration();
        click("軟體選項");
        pick("項", "電腦軟體");
        pick("目", "應用軟體");
        pick("節", "套裝軟體");
        pick("號", "文書處理軟體");
        click("新增軟體");
    }

    /// Registers 3 copies at 100 in all, with a subsidy of 100, on the registration screen: the remainder
    /// split gives 00001-00002 at 33 in batch 1 and 00003 at 34 in batch 2, each with 33.33333 of subsidy per
    /// copy (`registeredHoldings`, `registeredBatches`).
    void registerThreeAt100() {
        startOfficeEntry();
        type("數量", "3");
        type("財產總價", "100");
        type("補助金額", "100");
        type("補助", "家長會");
        type("軟體名稱", "文書處理");
        type("廠牌", "禾光");
        type("保管單位", "總務處");
        type("保管人", "林");
        type("使用單位", "教務處");
        type("使用人", "李");
        type("傳票用字", "支");
        type("傳票用號", "77");
        expect("本項單價無法整除，自動將「餘數」歸入序號 00003　");
        expect("本筆財產單價小於 10000 元，是否存檔 ??");
        click("正確存檔");
    }

    /// The existing holdings of 文書處理軟體 as the registration screen lists them, "start|end|custodian".
    std::vector<std::string> listedOffice() {
        openRegistration();
        click("編號查詢");
        type("txt編號", office);
        click("既有查詢");
        std::vector<std::string> listed = cells("編號-起始");
        const std::vector<std::string> ends = cells("末號"), custodians = cells("保管人");
        for (std::size_t row = 0; row < listed.size(); ++row)
            listed[row] += "|" + ends[row] + "|" + custodians[row];
        return listed;
    }

    /// The labels of every listed holding, "number|price|custodian unit|custodian|using unit|user".
    std::vector<std::string> officeLabels() {
        listedOffice();
        for (int row = 0; row < int(cells("選印標籤").size()); ++row) clickCell("選印標籤", row);
        expect("是否「預覽列印」", Answer::Yes);
        click("列印財產標籤");
        return linesOf(printed().report().rows, {"編號", "單價", "保管單位", "保管人", "使用單位", "使用人"});
    }

    /// The fields of a17 that `registeredHoldings` shows.
    const std::vector<std::string> holdingFields{"inx",    "編號",     "序1",    "序2",  "數量", "保管單位",
                                                 "保管人", "使用單位", "使用人", "地點", "移號", "原保管人"};
    const std::vector<std::string> registeredHoldings{
        "1|7001020101|00001|00002|2|總務處|林|教務處|李|總務處||",
        "2|7001020101|00003|00003|1|總務處|林|教務處|李|總務處||"};

    /// The fields of a20 that `registeredBatches` shows.
    const std::vector<std::string> batchFields{"inx",  "編號",   "軟體名稱", "廠牌", "補助", "新日", "購日",
                                               "新因", "新傳字", "新傳號",   "單價", "補單", "公用", "年限"};
    const std::vector<std::string> registeredBatches{
        "1|7001020101|文書處理|禾光|家長會|0114/12/31|0114/12/31|採購|支|77|33|33.33333|公務用|3",
        "2|7001020101|文書處理|禾光|家長會|0114/12/31|0114/12/31|採購|支|77|34|33.33333|公務用|3"};
};

}  // namespace vurevidi::movable
