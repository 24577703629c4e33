#pragma once

#include "register/real/screens/registration_screen.h"
#include "support/driver.h"

namespace vurevidi::real {

/// The property sources that the page of the first stored building offers, as the clerk opens it.
inline std::vector<std::string> buildingSourceChoices(test::Driver& clerk) {
    clerk.open<RegistrationScreen>();
    clerk.click("選擇不動產項目");
    clerk.click("房屋建築及設備");
    clerk.click("既有不動產查詢");
    clerk.clickCell("編號-序號", 0);
    clerk.click("管理與報廢");
    return clerk.entries("來源");
}

}  // namespace vurevidi::real
