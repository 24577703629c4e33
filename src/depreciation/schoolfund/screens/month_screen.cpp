/*
 * Leads the user from the month's computation to its statements and the upload file. compute keeps
 * the rows together with the month they were made for, and printStatement works from that pair,
 * not from what the period panel shows later. A printed statement of an uploaded kind is passed on
 * to the upload panel as its staged list. Choosing or typing another period discards all of this
 * through forgetComputation.
 */
#include "depreciation/schoolfund/screens/month_screen.h"

#include "depreciation/schoolfund/month_end.h"
#include "depreciation/worksheet/screens/rule_texts.h"

namespace vurevidi::schoolfund {
namespace {

using worksheet::RuleLine;

constexpr RuleLine ruleLines[] = {
    {"1. 確認「校務基金開始實施日」為「基準日」"},
    {"2. 第一、二類財產，基準日前登帳者歸為「代管資產」，後為「固定資產」"},
    {"3. 三至五類入「校務基金」，軍訓聯絡處、教育部歸「代管資產」不提折舊"},
    {"4. 財產屬「土地、圖書503」者，不計提折舊"},
    {"5. 財產「殘值」= (取得成本 / (使用年限 + 1))  或  0"},
    {"6. 每月一日 (不滿一月者於次月起) 計提折舊。"},
    {"每月四捨五入差額：累積計入最後一個月份之折舊數中", RuleLine::continued},
    {"每月折舊數 (取整數) 公式 = (增減值後帳面價值 - 殘值) / 剩餘使用年限總月數", RuleLine::continued},
    {"7. 依「代管資產、固定資產」分別產生增減表、結存表"},
    {"8. 依「財產使用單位」歸入指定「財產來源」，以產生「折舊總表、分攤表」"},
    {"9. 「代管資產」中「土改、建物」原值為「基準日」價值、提列折舊，其餘各"},
    {"類不提折舊；遇有「增值」時，其增值金額歸入「遞延資產」產出報表，其", RuleLine::continued},
    {"「攤提年限」依原財產殘餘年限，設為 2 至 5 年", RuleLine::continued},
    {"10. 「公務預算」不含「教育部」，餘同「代管資產」，依原價、不提列折舊"},
};

}  // namespace

MonthScreen::MonthScreen(Session& session) : WorkScreen(session, "yc6", "「校務基金」財產折舊計算作業") {
    setSubtitle(nameOf(WorkArea::General));
    DateBox& baseDate = settings_.baseDate();
    Options& residual = settings_.residualOption().named("Optiongroup1");
    setContent(
        ui::Column{
            ui::Grow{ui::Row{
                ui::Group{"財產「直線法」提列折舊作業說明：", worksheet::ruleTexts(*this, ruleLines)},
                ui::Grow{ui::Group{"三至五類「財產來源」", ui::Grow{sourceMap_}}},
                ui::Grow{ui::Group{"「財產來源」設定、選項", ui::Grow{sourceList_}}},
            }},
            ui::Row{
                ui::Group{"折舊計算", ui::Grow{ui::Column{ui::Form{1, {ui::Row{baseDate}, residual}},
                                                          ui::Stretch{}, period_}}},
                ui::Group{"「一般公務財產」報表列印", statements_},
                ui::Grow{ui::Group{"增減表上傳", ui::Grow{upload_}}},
            },
        },
        {returnButton().named("Command2")});
    settings_.load();
    copySourcesToHoldings(root(), WorkArea::General, worksheet::HeldSources::Keep);
}

// Keeps three things in step: without a worksheet there are no statements to choose and no list to
// upload.
void MonthScreen::forgetComputation() {
    worksheet_.reset();
    statements_.offerOptions(false);
    upload_.offer(std::nullopt);
}

void MonthScreen::compute() {
    // Done before the run, so that if it fails no statement can be printed from the earlier rows.
    forgetComputation();
    const Progress progress(*this, "個別財產折舊計算中…");
    // Stored once and used for the run, the request and the staged list, so the three agree on the
    // month.
    computedMonth_ = period_.chosen();
    worksheet_ = runMonthEnd(root(), computedMonth_);
    statements_.offerOptions(true);
}

void MonthScreen::printStatement() {
    if (!worksheet_) return inform("應先執行「個別財產折舊計算」!!");
    const worksheet::ChosenMonth& month = computedMonth_;
    const StatementRequest request = statements_.request(month.period);
    if (request.option == 0) return inform("應先選擇要列印的報表!!");

    // Withdrawn before the new statement is made: if that fails, the upload button stays disabled.
    // The early returns above leave the previous list on offer.
    upload_.offer(std::nullopt);
    // The block ends the progress display before a workbook is shown or a report printed.
    Statement statement = [&] {
        const Progress progress(*this, "報表製作中…");
        return makeStatement(root(), *worksheet_, request);
    }();
    const StatementOption& option = statementOption(request.option);
    // Other statements offer nothing, so after one of them an uploaded kind must be printed again
    // before the file can be written.
    if (option.isUploaded()) upload_.offer(StagedList{option.number, option.fund, month});

    // A workbook opens on the desktop under the fund's name, an underscore and the option's
    // caption; anything else is a report and goes to the chosen output.
    if (const Workbook* book = std::get_if<Workbook>(&statement)) {
        desktop().showWorkbook(*book, std::string(fundName(option.fund)) + "_" + option.caption);
        say("處理完畢", "注意");
    } else {
        print(std::get<Report>(std::move(statement)), statements_.output());
    }
}

// Deleting in the source list only marks a row; the marked rows are removed here.
void MonthScreen::cleanUp() {
    propertySources(root()).pack();
}

}  // namespace vurevidi::schoolfund
