/*
 * Edits the board's register one member at a time beside the list of names, and the board's
 * approval and term below. The two forms store differently: a member's fields reach the register
 * only through a save, while each edit of the approval or the term is handed to the settings at
 * once. Showing, beginning or saving a member ends by making `typed_` forget, so that only what is
 * typed afterwards counts as unsaved.
 */
#include "foundation/screens/board_page.h"

namespace vurevidi::foundation {

BoardPage::BoardPage(Panel& parent, Button& back, Action resetScreen)
    : Panel(parent), back_(back), resetScreen_(std::move(resetScreen)) {
    board_.bind([this](const auto& edit) { updateSettings(root(), edit); });
    const auto approval = ui::Form{
        2,
        {board_.date("日期", &Settings::b1).named("b1").sized(12), board_.text("主管機關", &Settings::b4),
         board_.text("用字", &Settings::b5).sized(12), board_.text("用號", &Settings::b6).latin().sized(14)}};
    const auto term = ui::Form{2,
                               {board_.date("開始日期", &Settings::b2).named("b2").sized(12),
                                board_.date("結束日期", &Settings::b3).named("b3").sized(12),
                                board_.text("屆別", &Settings::b7).latin().sized(8)}};
    board_.show(settings(root()));

    const auto person =
        ui::Form{2,
                 {position_, ui::Row{office_, ui::Stretch{}}, name_, birth_, nativePlace_, post_,
                  ui::Span{career_}, ui::Span{address_}, telephone_, relation_, ui::Span{contrary_}}};
    setContent(ui::Row{
        ui::Group{"董事姓名一覽表", names_},
        ui::Grow{ui::Column{
            ui::Group{"董  事  個  人  基  本  資  料", person},
            ui::Group{"建  立  董  事  個  人  資  料", ui::Row{new_, save_, delete_, print_, ui::Stretch{}}},
            ui::Group{"董事會資料", ui::Row{ui::Grow{ui::Group{"本屆董事會核准資料", approval}},
                                            ui::Grow{ui::Group{"本屆董事會任期", term}}}},
            ui::Stretch{},
        }},
    });

    fillList();
    position_.setNumber(nextBoardPosition(root()));
}

void BoardPage::fillList() {
    std::vector<Text> names;
    for (const BoardMember& member : boardInOrder(root())) names.push_back(member.姓名.trimmed());
    names_.setTexts(names);
}

void BoardPage::namePicked(const Choice& name) {
    std::vector<Text> listed;
    for (const Choice& choice : names_.choices()) listed.push_back(choice.text);
    // The names may have been dragged since the list was filled. Their present order is numbered
    // into the register before the member is read, or the form would show the old 序號.
    numberInListOrder(root(), listed);
    if (const auto member = boardMemberNamed(root(), name.text)) member_.show(*member);
    typed_.forget();
    name_.setFocus();
}

void BoardPage::newEntry() {
    member_.clear();
    // Comes after the clearing, which would empty it again; the box is read-only, so the clerk
    // cannot fill it in.
    position_.setNumber(nextBoardPosition(root()));
    typed_.forget();
    name_.setFocus();
}

void BoardPage::save() {
    if (name_.text().isBlank()) return;
    // A refusal drops what was typed and begins a new entry; it does not go back to the old one.
    if (!confirm("確認正確存檔??")) return newEntry();
    saveUnasked();
}

void BoardPage::saveUnasked() {
    // Asked again because the question on leaving the screen calls this directly, without passing
    // through `save()`.
    if (name_.text().isBlank()) return;
    saveBoardMember(root(), member_.read());
    fillList();
    // Must follow the save: the next number is worked out from the register, which by now holds
    // this member.
    newEntry();
}

void BoardPage::remove() {
    if (!confirm("確認刪除本筆??")) return;
    deleteBoardMember(root(), name_.text());
    resetScreen_();
}

void BoardPage::printRegister() {
    if (const auto output = askOutput()) print(boardRegister(root()), *output);
    back_.setFocus();
}

}  // namespace vurevidi::foundation
