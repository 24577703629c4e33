/*
 * Maps an entry to its table columns and prepares values for them. Text columns take their widths
 * from the constants in `AssetEntry`, so a text cut by `fitted` to the same constant fills its
 * column exactly as saved.
 */
#include "depreciation/engine/entry.h"

namespace vurevidi::depreciation {
namespace {

/// A binary integer, which holds any count in four bytes.
template <class Member>
Field integer(std::string name, const Member& member) {
    Field field(std::move(name), member, 4);
    field.spec.type = 'I';
    return field;
}

}  // namespace

// Leaves `末月月份` and `增日` as they were.
void AssetEntry::setDepreciation(const Depreciation& figures) {
    殘值 = figures.殘值;
    每月折舊 = figures.每月折舊;
    本月折舊 = figures.本月折舊;
    末月折舊 = figures.末月折舊;
    累計折舊 = figures.累計折舊;
    總月 = figures.總月;
}

Fields AssetEntry::fields() const {
    return {FIELD(編號, 11),
            integer("inx", inx),
            FIELD(序號, 11),
            FIELD(財產名稱, nameWidth),
            FIELD(購置日期),
            FIELD(入帳日期),
            FIELD(金額, 12),
            FIELD(單價, 13, priceDecimals),
            FIELD(數量, 10),
            integer("增減值數量", 增減值數量),
            FIELD(年限, 2),
            FIELD(殘值, 10),
            FIELD(末月月份, 5),
            FIELD(每月折舊, 10),
            FIELD(本月折舊, 10),
            FIELD(末月折舊, 10),
            FIELD(累計折舊, 12),
            FIELD(表單別, 4),
            FIELD(公用區分, publicUseWidth),
            FIELD(財產來源, fundKindWidth),
            FIELD(教育部, 6),
            FIELD(來源, sourceWidth),
            FIELD(其他事項, remarkWidth),
            integer("總月", 總月),
            FIELD(增日),
            FIELD(方式, methodWidth)};
}

Text rocMonthText(Month month) {
    // January of ROC year 99 gives 99 * 100 + 1 = 9901, written "09901"; the leading zero keeps
    // text order equal to month order.
    return month.rocYear() < 0 ? Text() : Text::zeroLed(month.rocYear() * 100 + month.number(), 5);
}

Text fitted(const Text& text, int width) {
    // A text that fits keeps its trailing blanks; "ABCDE FG" at width 6 is cut and trimmed to
    // "ABCDE".
    return text.size() <= std::size_t(width) ? text : text.left(width).rightTrimmed();
}

}  // namespace vurevidi::depreciation
