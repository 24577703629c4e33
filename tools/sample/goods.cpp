/*
 * Holds the fixed lists of goods from which planPurchases draws what the school buys. They are
 * built on the first call, and goodsOf hands out references to them. A Purchase keeps a bare
 * pointer to its row, so the rows must outlive the plan and must not move, which the static const
 * vectors ensure. batchOf later reads price, brand, model and accessories through that pointer.
 */
#include "sample/school.h"

namespace vurevidi::sample {

const std::vector<Goods>& goodsOf(WorkArea area) {
    // The rows below copy these lists, so the lists have to be initialised first.
    static const std::vector<Text> computers{"岳晶", "聯嵐", "Arvento"};
    static const std::vector<Text> office{"嘉穗", "Printeon"};
    static const std::vector<Text> media{"禾光", "Lumivo"};
    static const std::vector<Text> workshop{"鋒泰", "澄宇"};
    static const std::vector<Text> appliances{"松濤", "涼川"};
    static const std::vector<Text> furniture{"青田", "木禾"};
    static const std::vector<Text> publishers{"文瀾出版", "知行書局"};
    static const std::vector<Text> collections{"校友捐贈", "校史典藏"};

    // Frequencies count against the whole list: they add up to 87 here, so the first row fills 14
    // of 87 lots. batchOf divides both prices by ten and multiplies the draw by ten, so a price
    // that is no multiple of ten would be cut. accountOf throws for a general number whose
    // category it does not list.
    static const std::vector<Goods> general{
        {"314010103", 14, 18000, 36000, 8, computers, {"D520 i5", "D730 i7", "M310 迷你型"}, "鍵盤、滑鼠"},
        {"314010102", 3, 55000, 120000, 2, computers, {"W880", "W920 繪圖型"}},
        {"314010407", 2, 90000, 320000, 1, computers, {"R240 機架式", "R460 機架式"}, "機架滑軌"},
        {"314020201", 2, 12000, 48000, 2, computers, {"NS-4B 16TB", "NS-8B 48TB"}},
        {"314030201", 5, 10500, 42000, 2, office, {"LP-410 雷射", "CL-650 彩色"}},
        {"314030202", 1, 68000, 150000, 1, office, {"PL-A1", "PL-A0"}},
        {"314030406", 2, 12000, 38000, 1, office, {"DS-70", "DS-120 雙面"}},
        {"314030701", 4, 10000, 19000, 6, computers, {"27吋 V27", "32吋 V32"}},
        {"314030813", 2, 14000, 52000, 1, media, {"DC-240", "DC-360"}, "鏡頭、背袋"},
        {"314030817", 6, 19000, 58000, 4, media, {"PJ-3500", "PJ-5000 雷射"}, "遙控器、吊架"},
        {"314040109", 1, 85000, 260000, 1, computers, {"FW-200", "FW-600"}},
        {"314040318", 4, 12000, 65000, 4, computers, {"SW-24G", "SW-48G"}},
        {"313010106", 1, 80000, 240000, 1, workshop, {"WT-30"}},
        {"313020105", 1, 35000, 90000, 2, workshop, {"EF-600", "EF-900"}},
        {"313020107", 1, 60000, 180000, 1, workshop, {"KC-50"}},
        {"401080201", 1, 10000, 16000, 2, workshop, {"HT-300"}},
        {"405020309", 1, 10000, 18000, 1, office, {"FX-88"}},
        {"405020703", 2, 15000, 96000, 2, workshop, {"3KVA", "6KVA"}},
        {"405030310", 3, 12000, 45000, 2, media, {"PA-240", "PA-480"}, "無線麥克風二支"},
        {"405030327", 2, 28000, 130000, 1, media, {"AV-700", "AV-900"}},
        {"405040214", 2, 45000, 280000, 1, media, {"16路 NV16", "32路 NV32"}},
        {"501010101", 2, 58000, 140000, 1, office, {"MC-3050", "MC-4570"}},
        {"501010102", 1, 10000, 22000, 1, office, {"SH-20"}},
        {"501010603", 7, 24000, 62000, 4, appliances, {"分離式 5.0kW", "分離式 7.1kW"}, "遙控器"},
        {"501030101", 2, 12000, 46000, 2, furniture, {"橢圓形 360cm", "長方形 240cm"}},
        {"501030102", 3, 11000, 28000, 8, furniture, {"耐酸鹼 180cm", "防靜電 150cm"}},
        {"501030103", 3, 10000, 18000, 4, furniture, {"鋼製 三層", "鋼製 玻璃門"}},
        {"501030104", 1, 18000, 52000, 1, furniture, {"一加二加三人座"}},
        {"501040101", 3, 16000, 34000, 3, appliances, {"冰溫熱 WD-3"}},
        {"501040102", 1, 14000, 38000, 1, appliances, {"雙門 480L"}},
        {"5030101", 3, 220, 680, 30, publishers, {"文學類", "應用科學類", "社會科學類"}},
        {"5030102", 1, 650, 2400, 12, publishers, {"工程類", "語文類"}},
    };
    // A number may stand in two areas with different prices: 314030701 costs 3200 to 8900 here and
    // 10000 to 19000 in the general list.
    static const std::vector<Goods> nonConsumables{
        {"6010101", 4, 3200, 7800, 6, furniture, {"鋼製 140cm", "木製 160cm"}},
        {"6010102", 5, 1200, 4600, 10, furniture, {"網背扶手", "高背"}},
        {"6010103", 3, 900, 2800, 8, appliances, {"立扇 16吋", "壁扇 18吋"}},
        {"6010104", 1, 450, 1600, 5, office, {"12位數"}},
        {"6010201", 3, 1500, 2900, 20, furniture, {"可調式"}},
        {"6010202", 2, 1800, 6500, 2, furniture, {"磁性 240cm"}},
        {"314030701", 3, 3200, 8900, 6, computers, {"24吋 V24"}},
        {"314040320", 2, 2400, 8500, 4, computers, {"AP-600"}},
        {"401080101", 1, 3500, 8800, 2, workshop, {"26吋 淑女車"}},
        {"405030325", 2, 1500, 7500, 4, media, {"無線 WM-2"}},
        {"501010604", 1, 5500, 9800, 2, appliances, {"DH-12"}},
    };
    static const std::vector<Goods> precious{
        {"5040102", 4, 60000, 480000, 3, collections, {"水墨山水立軸", "行書對聯", "膠彩花鳥"}, "木框"},
        {"5040101", 3, 20000, 150000, 4, collections, {"臺灣蝶類標本", "礦物標本"}, "展示櫃"},
        {"5030101", 2, 12000, 80000, 6, collections, {"線裝古籍", "創校校誌手稿"}},
        {"405030309", 1, 30000, 90000, 1, collections, {"手搖式留聲機"}},
    };
    // Whatever is neither General nor NonConsumables gets the precious list, so a new work area
    // would need its own test here.
    if (area == WorkArea::General) return general;
    return area == WorkArea::NonConsumables ? nonConsumables : precious;
}

}  // namespace vurevidi::sample
