#pragma once

#include "common/forms/forms.h"
#include "foundation/board.h"
#include "records/settings.h"

namespace vurevidi::foundation {

/// 財團法人董事會名冊: the board's members, one at a time, and the board's approval and term.
class BoardPage : public Panel {
public:
    /// The list shows the register as it stands now; it is filled again after each save.
    BoardPage(Panel& parent, Button& back, Action resetScreen);

    /// What was typed about a member since one was shown, begun or saved.
    TypedInput& typedInput() { return typed_; }
    /// The save, for a clerk who has already said so.
    void saveUnasked();

private:
    void fillList();
    void namePicked(const Choice& name);
    void newEntry();
    void save();
    void remove();
    void printRegister();

    Button& back_;
    Action resetScreen_;
    RowForm<BoardMember> member_{*this};
    RowForm<Settings> board_{*this};

    ListBox& names_ = make<ListBox>("", 14, 16)
                          .named("董事姓名一覽表")
                          .movable()
                          .tip("拖曳姓名（或 Ctrl+↑、Ctrl+↓）可調整順序，再點選任一姓名即存入")
                          .onPick([this](const Choice& name) { namePicked(name); });

    NumberBox& position_ = member_.number("序號", &BoardMember::inx, "###").readOnly().showingZero().sized(6);
    ComboBox& office_ = member_.pick("職別", &BoardMember::職別, {"董事長", "董事", "承辦人"}).sized(10);
    TextBox& name_ = member_.text("姓名", &BoardMember::姓名).sized(12);
    DateBox& birth_ = member_.date("出生", &BoardMember::出生).sized(12);
    TextBox& nativePlace_ = member_.text("籍貫", &BoardMember::籍貫).sized(16);
    TextBox& post_ = member_.text("現任職務", &BoardMember::現任).sized(12);
    TextBox& career_ = member_.text("學經歷", &BoardMember::學經歷);
    TextBox& address_ = member_.text("住址", &BoardMember::住址);
    TextBox& telephone_ = member_.text("電話", &BoardMember::電話).latin().sized(16);
    TextBox& relation_ = member_.text("董事相互關係", &BoardMember::關係).sized(18);
    CheckBox& contrary_ = member_.check("有無違私校法第十八條情事", &BoardMember::有無);

    Button& new_ = make<Button>("輸入新董事", [this] { newEntry(); });
    Button& save_ = make<Button>("正確存檔", [this] { save(); }).primary();
    Button& delete_ = make<Button>("刪除本筆", [this] { remove(); }).passedByEnter();
    Button& print_ = make<Button>("列印名冊", [this] { printRegister(); });
    TypedInput& typed_ = *new TypedInput(*this, member_.widgets());
};

}  // namespace vurevidi::foundation
