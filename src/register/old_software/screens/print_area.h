/*
 * Gathers the choice of a document, its dates and its print options in one panel and ties the
 * widgets to private methods through callbacks. Choosing a document, leaving a date box or ticking
 * one of three boxes lets the panel react at once, while the two buttons start the printing and
 * the export. The seal and the signers are read from the widgets at the moment of the call, so
 * another screen gets what stands there now.
 */
#pragma once

#include "common/forms/forms.h"
#include "register/old_software/documents.h"

namespace vurevidi::old_software {

/// The documents of the items started, or disposed of, in a range of dates, and their accounting file.
class PrintArea : public Panel {
public:
    explicit PrintArea(Panel& parent);

    /// The seal flag and the signers of the custody card.
    bool isSealed() const { return seal_.isChecked(); }
    CardSigners signers() const { return {unit_.text(), clerk_.text()}; }

private:
    // The order matches the texts given to document_, so a new document needs the same place in
    // both.
    enum Document { Directory = 1, Increase, Reduction, Labels };

    void documentChosen();
    void startLeft();
    void optionTicked(CheckBox& box);
    void focusPageKey();
    DateRange range();
    void print();
    void printDirectory(DateRange range);
    void exportPostings();

    Options& document_ =
        make<Options>("", std::vector<Words>{"軟體目錄", "增加單", "減損單", "軟體標籤"}).onChoose([this] {
            documentChosen();
        });
    DateBox& start_ = make<DateBox>("開始").onLeave([this] { startLeft(); });
    DateBox& end_ = make<DateBox>("結束").onLeave([this] { focusPageKey(); });
    CheckBox& preview_ = make<CheckBox>("預覽列印");
    CheckBox& seal_ = make<CheckBox>("是否用印").named("印");
    CheckBox& allDates_ = make<CheckBox>("全部日期", true).onClick([this] { optionTicked(allDates_); });
    CheckBox& withoutReduced_ =
        make<CheckBox>("不含報廢", true).onClick([this] { optionTicked(withoutReduced_); });
    CheckBox& toFile_ = make<CheckBox>("印至檔案");
    CheckBox& barCodes_ = make<CheckBox>("條碼").onClick([this] { optionTicked(barCodes_); });
    Label& pageKeyCaption_ = make<Label>("軟體目錄分頁");
    Options& pageKey_ =
        make<Options>("", std::vector<Words>{"不分頁", "使用單位", "使用人", "保管人", "軟體名稱"}, 3)
            .starting(1);
    TextBox& unit_ = make<TextBox>("填表單位", 30);
    TextBox& clerk_ = make<TextBox>("填表人", 16);
    // Starts disabled like export_, so neither can run before other code enables it.
    Button& print_ = make<Button>("開始列印", [this] { print(); }).primary().disabled();
    Button& export_ = make<Button>("匯出會計檔案", [this] { exportPostings(); }).disabled();
};

}  // namespace vurevidi::old_software
