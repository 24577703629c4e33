/*
 * Computes the opening once and prints either statement from it as often as wanted. The print
 * buttons are enabled only after a computation, so printStatement does not meet an `opening_` that
 * was never filled.
 */
#include "depreciation/schoolfund/screens/opening_screen.h"

namespace vurevidi::schoolfund {

OpeningScreen::OpeningScreen(Session& session) : WorkScreen(session, "yc7", "「校務基金」期初攤提作業") {
    setSubtitle(nameOf(WorkArea::General));
    const ui::Group computation{
        "期初攤提計算", ui::Column{ui::Form{1, {ui::Row{settings_.baseDate()}, settings_.residualOption()}},
                                   ui::Stretch{}, compute_}};
    Label& notice = make<Label>(
        "如有「動產」屬「代管資產」，需先於「每月折舊報表」\n"
        "功能，設定完成「財產來源」資料後，方可執行本功能");
    const ui::Group statements{
        "報表列印", ui::Column{ui::Row{settings_.fundName()}, make<Label>("用於期初提供會計登帳之用").note(),
                               notice.note()}};
    setContent(ui::Row{computation, statements}, {choices_, fixed_, custodial_, returnButton()});
    settings_.load();
}

void OpeningScreen::compute() {
    const Progress progress(*this, "個別財產折舊計算中…");
    // Assigned only once the computation has succeeded; if it throws, the previous opening and its
    // statements remain available.
    opening_ = computeOpening(root());
    setAllEnabled(true, fixed_, custodial_);
}

void OpeningScreen::printStatement(OpeningAssets assets) {
    print(openingStatement(root(), opening_, assets, choices_.isSealed()), choices_.output());
}

}  // namespace vurevidi::schoolfund
