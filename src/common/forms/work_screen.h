#pragma once

#include <memory>

#include "common/forms/buttons.h"
#include "common/forms/focus_keeper.h"
#include "common/forms/labels.h"
#include "common/forms/panel.h"
#include "common/forms/typed_input.h"

namespace vurevidi {

class WorkScreen;

using ScreenFactory = std::function<std::unique_ptr<WorkScreen>(Session&)>;

template <class Screen>
std::unique_ptr<WorkScreen> makeScreen(Session& session) {
    return std::make_unique<Screen>(session);
}

/// Shows a screen in front of the others, which take no input until it is left; then `onReturn` runs.
/// The call itself returns at once. When the screen cannot be made, the clerk is told why.
void openScreen(Session& session, ScreenFactory factory, Action onReturn = {});

/// The frame of every screen: a title bar, the screen's own content, and a bar of buttons.
/// A screen opens its tables and lays itself out in its constructor.
class WorkScreen : public Panel {
public:
    /// Every screen must fit a display of 1366 × 768 with its window frame and a task bar.
    static constexpr QSize largest{1346, 690};

    /// What leaving asks while typed input is not saved.
    static const Message unsavedQuestion;

    /// The screen in front; null when none is open.
    static WorkScreen* front();
    ~WorkScreen() override;

    /// Runs the clean-up and leaves. A clean-up that fails is reported, and the screen is left all the same.
    void returnToMenu();
    void leaveWithoutCleanUp();
    /// Opens the screen anew, with every table read again.
    void reset();

protected:
    WorkScreen(Session& session, const char* name, const Words& caption);

    void setCaption(const Words& caption);
    /// After controls were shown or hidden: the window takes the size they need, centred again.
    void fitContent();
    /// Stands at the right of the title bar: the work area, say.
    void setSubtitle(const Words& text) { subtitle_.setText(text); }
    /// `buttons` stand at the right of the bottom bar, unless a `ui::Stretch` among them says otherwise.
    void setContent(const ui::Item& content, std::vector<ui::Item> buttons);

    Button& returnButton(const Words& caption = "回主畫面");
    Button& resetButton(const Words& caption = "重新設定");

    /// Leaving the screen while `input` holds typing asks "尚未存檔": 存檔 runs `save` and leaves only when
    /// it saved (it forgets the input), 放棄 leaves, 取消 stays. The screen keeps `input`.
    void askBeforeLeaving(TypedInput& input, Action save);

    virtual void cleanUp() {}
    /// The window manager's close, which acts as the return button does.
    virtual void closeRequested() { returnToMenu(); }

private:
    friend void openScreen(Session&, ScreenFactory, Action);

    /// False when the clerk stays to keep what was typed.
    bool mayLeave();
    void present();
    void centre();
    void dismiss();
    void turnPage(bool forward);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

    FocusKeeper focus_{*this};
    Label& title_ = make<Label>().named("title");
    Label& subtitle_ = make<Label>();
    ScreenFactory factory_;
    Action onReturn_;
    std::vector<std::pair<TypedInput*, Action>> unsaved_;
};

}  // namespace vurevidi
