#include "records/upload_file.h"

#include "common/sheet/text_file.h"
#include "common/value/error.h"
#include "records/file_names.h"

namespace vurevidi::periodic {
namespace {

constexpr int figureWidth = 19, figureDecimals = 6;

Text zeroFilled(Decimal number, std::size_t width) {
    const Text digits = Text::fromBytes(number.fixed());
    if (digits.size() > width) throw Error("數值 " + number.grouped() + " 超過上傳檔案的欄位長度。");
    return digits.paddedLeft(width, '0');
}

}  // namespace

Fields UploadRecord::fields() const {
    return {FIELD(a1, 3),
            FIELD(a2, 2),
            FIELD(a3, 30),
            FIELD(a4, 1),
            FIELD(a5, 22),
            FIELD(a6, 60),
            FIELD(a7, 10),
            FIELD(a8, figureWidth),
            FIELD(a9, 7),
            FIELD(a10, figureWidth),
            FIELD(a11, figureWidth),
            FIELD(a12, 2),
            FIELD(a13, figureWidth),
            FIELD(a14, figureWidth),
            FIELD(a15, 50),
            FIELD(a16, 32),
            FIELD(a17, 10),
            FIELD(a18, 1),
            FIELD(a19, figureWidth),
            FIELD(a20, figureWidth)};
}

Text uploadDigits(Decimal number) {
    return zeroFilled(number, figureWidth);
}

Text uploadFigure(Decimal number) {
    return zeroFilled(number, figureWidth - figureDecimals).paddedRight(figureWidth, '0');
}

Path writeUploadFile(DataRoot& root, const Text& folder, const Text& name, const RowSet& records) {
    if (inFileName(name) != name.utf8()) {
        throw Error("「上傳代號」不可含有「/」、「\\」或控制字元，請先修改上傳代號。");
    }
    const std::string written = folder.trimmed().utf8();
    const Path place = root.pathOf(written);
    if (!root.files().isFolder(place)) throw Error("找不到資料夾「" + written + "」，請重新指定路徑。");

    const Path file = root.files().resolve(place, name.utf8());
    root.files().replace(file, fixedWidthBytes(records));
    return file;
}

}  // namespace vurevidi::periodic
