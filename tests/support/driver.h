#pragma once

#include <QApplication>

#include "common/forms/forms.h"
#include "support/failing_files.h"
#include "support/scratch.h"
#include "support/scripted_desktop.h"

namespace vurevidi::test {

/// Works real screens off-screen with real key and mouse events, as a clerk would. A fixture derives from it:
///
///     class Vouchers : public testing::Test, public Driver {};
///
///     open<VoucherScreen>();
///     click("財產增加單");
///     type("開始日期", "0114/12/01");
///     expect("確認正確存檔??");
///
/// A control is named by its object name or its caption. Those in view come first, and "數量#2" is the second
/// of that name in reading order. Working a control that is missing, hidden or disabled ends the test.
class Driver {
    std::optional<ScratchFolder> scratch_;

public:
    /// On a new installation in a scratch folder.
    Driver();
    /// On the register in `folder`, or on a new installation if it is empty.
    explicit Driver(const Path& folder);
    ~Driver();

    /// Never waits for the disk, and fails when it is told to.
    FailingFiles files;
    DataRoot root;
    ScriptedDesktop desktop;
    /// What the screens' clock says.
    Moment now{Date::roc(114, 12, 31), 9, 30, 0};
    Session session{root, desktop, [this] { return now; }};

    /// Leaves open screens behind the new one.
    void open(ScreenFactory factory);
    template <class Screen>
    void open() {
        open(makeScreen<Screen>);
    }
    bool isOpen() const { return WorkScreen::front() != nullptr; }
    WorkScreen& screen() const;

    void expect(std::string textPart, Answer answer = Answer::Ok) {
        desktop.expect(std::move(textPart), answer);
    }
    /// The program's own folder picker that the next action opens: types `typed` into its 目錄 box and
    /// presses 選擇, or presses Esc when `typed` is empty. A refusal that the picker shows is kept in
    /// `refusals` and answered, and the clerk then presses Esc.
    void answerFolderPicker(const Words& typed);
    std::vector<std::string> refusals;

    /// Clicks into a box, types over what it holds, and leaves it with Enter (Tab in a memo).
    void type(const Words& box, const Words& text);
    /// Types wherever the focus is, and stays there.
    void keys(const Words& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// A button, a check box, an option, a tab, a label or a box.
    void click(const Words& name, Qt::MouseButton button = Qt::LeftButton);
    /// The entry of a drop-down or a list that shows this text, or else the first that holds it.
    void pick(const Words& list, const Words& text);
    /// `column` is the caption of a column of a grid in view.
    void clickCell(const Words& column, int row);
    void typeCell(const Words& column, int row, const Words& text);

    QWidget& widget(const Words& name) const;
    template <class Kind>
    Kind& find(const Words& name) const {
        return dynamic_cast<Kind&>(widget(name));
    }
    /// What a box, a drop-down, a label or a button shows.
    std::string text(const Words& name) const;
    /// The entries of a drop-down or a list.
    std::vector<std::string> entries(const Words& list) const;
    /// What the cells of a column show.
    std::vector<std::string> cells(const Words& column) const;
    /// Also of a tab.
    bool isEnabled(const Words& name) const;
    bool isVisible(const Words& name) const;
    bool isChecked(const Words& name) const { return find<QAbstractButton>(name).isChecked(); }
    bool hasFocus(const Words& name) const;

    /// The last preview or print.
    const Document& printed() const;

private:
    QWidget* search(const Words& name) const;
    QWidget& usable(const Words& name) const;
    void clickAt(QWidget& widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void settle();
};

/// Starts Qt without a display, in the program's style. The application lives as long as the result.
std::unique_ptr<QApplication> startOffScreen(int& argc, char** argv);

}  // namespace vurevidi::test
