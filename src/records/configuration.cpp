/*
 * Reads and writes the installation's settings file from one list that ties a key to its member
 * and its explanation. Loading starts from the defaults and overwrites those whose key is present;
 * the first writing puts the same defaults into the file. A new setting therefore needs a member
 * and a line in the list, and nothing else here.
 */
#include "records/configuration.h"

#include <QSettings>
#include <QStringList>
#include <array>
#include <variant>

namespace vurevidi {
namespace {

constexpr const char* fileName = "vurevidi.ini";

/// One line of the file, with the comment above it.
struct Entry {
    const char* key;
    std::variant<Text Configuration::*, std::string Configuration::*> member;
    const char* meaning;
};

const std::array entries{
    Entry{"contact_marker", &Configuration::marker,
          "設定檔的諮詢人姓名以這段文字開頭時，主畫面不以下列六項覆寫，也不顯示網站；空白表示一律不覆寫"},
    Entry{"contact_name", &Configuration::姓名, "諮詢人姓名"},
    Entry{"contact_telephone", &Configuration::電, "諮詢電話"},
    Entry{"contact_fax", &Configuration::傳真, "諮詢傳真"},
    Entry{"contact_mobile", &Configuration::行動, "諮詢行動電話"},
    Entry{"contact_address", &Configuration::通訊, "諮詢通訊地址"},
    Entry{"contact_mail", &Configuration::mail, "諮詢電子郵件"},
    Entry{"web_address", &Configuration::webAddress, "維護廠商的網址"},
    Entry{"property_authority_host", &Configuration::propertyAuthorityHost, "國有財產署網站的主機名稱"},
    Entry{"ministry_host", &Configuration::ministryHost, "教育部會計處網站的主機名稱"},
    Entry{"exempt_account", &Configuration::exemptAccount,
          "電腦帳號以這段文字開頭時，結束程式不做每月備份；空白表示一律備份"},
    Entry{"access_code", &Configuration::accessCode, "顯示「系統轉換」按鈕的通行碼"},
};

// The two overloads let the visitor below return a `std::string` for either kind of member;
// `std::visit` needs one return type for all alternatives.
std::string utf8Of(const Text& text) {
    return text.utf8();
}

std::string utf8Of(const std::string& text) {
    return text;
}

}  // namespace

Configuration loadConfiguration(DataRoot& root) {
    const QSettings file(QString::fromStdU16String(root.pathOf(fileName).u16string()), QSettings::IniFormat);
    Configuration configuration;
    for (const Entry& entry : entries) {
        // Only an absent key keeps its default. A key with nothing after the equals sign, such as
        // `ministry_host=`, replaces the default with an empty value.
        if (!file.contains(entry.key)) continue;
        // QSettings reads a value with commas as a list.
        const std::string value = file.value(entry.key).toStringList().join(", ").toStdString();
        // Checked for the plain string members too, so a host name with such a character is
        // refused as well. A value typed as `A,B` arrives here as `A, B`.
        if (!Text::fromUtf8(value)) {
            throw Error(std::string("「") + fileName + "」的 " + entry.key +
                        " 含有 Big5 沒有的字，或檔案不是 UTF-8 編碼。");
        }
        std::visit([&](auto member) { configuration.*member = value; }, entry.member);
    }
    return configuration;
}

void writeConfigurationIfMissing(DataRoot& root) {
    if (root.files().exists(root.pathOf(fileName))) return;
    const Configuration defaults;
    std::string text = "; vurevidi 的安裝設定。請以 UTF-8 編碼儲存，再重新啟動程式。\n";
    for (const Entry& entry : entries) {
        const std::string value =
            std::visit([&](auto member) { return utf8Of(defaults.*member); }, entry.member);
        // Defaults are written bare, without quoting, so a new one must not contain a semicolon, a
        // quote or a backslash, which have a meaning of their own when the file is read.
        text += std::string("\n; ") + entry.meaning + "\n" + entry.key + "=" + value + "\n";
    }
    root.replaceFile(fileName, text);
}

}  // namespace vurevidi
