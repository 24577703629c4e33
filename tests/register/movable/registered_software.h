#pragma once

#include "records/software.h"
#include "small_register.h"

namespace vurevidi::movable {

/// 文書處理軟體, of the class 700102 (應用軟體).
inline const Text officeSoftware = "7001020101";

/// The software register just after 3 copies of office software were registered at 100 in all, as the
/// registration saves them: 00001-00002 at 33 in batch 1, and 00003 at 34 in batch 2, both bought on
/// 1 March by 總務處's 林 for 教務處's 李, kept in 機房.
class RegisteredSoftware : public SmallRegister {
protected:
    RegisteredSoftware() {
        saveEntry(software,
                  {.holding = {.編號 = officeSoftware,
                               .序1 = "00001",
                               .數量 = 3,
                               .使用單位 = "教務處",
                               .使用人 = "李",
                               .保管單位 = "總務處",
                               .保管人 = "林",
                               .地點 = "機房",
                               .來源 = "市有"},
                   .batch = {.軟體名稱 = "文書處理", .廠牌 = "禾光", .新日 = day(3, 5), .購日 = day(3, 1)},
                   .total = 100,
                   .serviceLife = 3});
    }

    RangeRegister<SoftwareTables> software{root};
};

}  // namespace vurevidi::movable
