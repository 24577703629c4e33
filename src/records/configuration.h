#pragma once

#include <string>

#include "common/table/data_root.h"

namespace vurevidi {

/// What is set for an installation in `vurevidi.ini` of the data root, and on no screen.
struct Configuration {
    /// A support contact whose name begins with it is left as it is.
    Text marker;
    /// The maker's support contact, named after the settings fields that it is written into.
    Text 姓名, 電, 傳真, 行動, 通訊, mail;
    /// The maker's web address.
    std::string webAddress;
    /// The web hosts of the national property authority and of the education ministry.
    std::string propertyAuthorityHost = "www.fnp.gov.tw";
    std::string ministryHost = "depart.moe.edu.tw";
    /// An account whose name begins with it gets no backup at exit. Empty exempts nobody.
    std::string exemptAccount;
    /// Shows the button of the table conversion.
    Text accessCode = "pvo9846";
};

/// A value that the file lacks, or all of them when it is missing, has its default.
Configuration loadConfiguration(DataRoot& root);

/// Writes the file with the defaults and what each means, unless it is there.
void writeConfigurationIfMissing(DataRoot& root);

}  // namespace vurevidi
