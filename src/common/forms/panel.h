#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "common/forms/desktop.h"
#include "common/forms/layout.h"
#include "common/report/report.h"

class QProgressBar;
class QPushButton;

namespace vurevidi {

/// Where a report goes.
enum class Output { Preview, Printer, PrinterWithoutDialog };

/// The error boundary: runs `work`, and shows what it throws as a stop message. False when it threw.
bool attempt(Desktop& desktop, const Action& work);

/// A part of a screen with controls and rules of its own, such as one page. It makes the controls and talks
/// to the clerk.
class Panel : public QWidget {
public:
    explicit Panel(Panel& parent) : QWidget(&parent), session_(parent.session_) {}

    /// Makes a control, or a panel whose constructor takes this one first. It lives as long as the screen:
    ///
    ///     DateBox& start_ = make<DateBox>("開始日期").disabled().onLeave([this] { print_.setEnabled(true);
    ///     });
    template <class Made, class... Arguments>
    Made& make(Arguments&&... arguments) {
        if constexpr (std::derived_from<Made, Panel>) {
            return *new Made(*this, std::forward<Arguments>(arguments)...);
        } else {
            auto* made = new Made(std::forward<Arguments>(arguments)...);
            made->setParent(this);
            return *made;
        }
    }

    Session& session() const { return session_; }
    DataRoot& root() const { return session_.root; }
    Desktop& desktop() const { return session_.desktop; }
    Date today() const { return session_.clock().date; }

    /// OK and Cancel under a question mark; true for OK.
    bool confirm(const Words& question) const;
    /// `confirm` with Cancel preselected.
    bool confirmWarily(const Words& question) const;
    /// Yes is the preview, No the printer, Cancel nothing.
    std::optional<Output> askOutput(const Words& question = "是否「預覽列印」??") const;
    /// A completion, with the information icon.
    void inform(const Words& text) const;
    /// With the exclamation icon: the work goes on.
    void warn(const Words& text) const;
    /// With the stop icon: the work is not done.
    void refuse(const Words& text) const;
    /// Without an icon, under a title of its own.
    void say(const Words& text, const Words& title) const;
    /// A notice that goes by itself.
    void notify(const Words& text, int milliseconds = 1000) const { desktop().notify(text, milliseconds); }

    /// False when the clerk cancels the printer dialog.
    bool print(Report report, Output output);

protected:
    explicit Panel(Session& session, QWidget* parent = nullptr, Qt::WindowFlags flags = {})
        : QWidget(parent, flags), session_(session) {}
    void setContent(const ui::Item& content);

private:
    Session& session_;
};

/// Shows, for as long as it lives, that work is going on. The screen takes no input meanwhile.
class Progress {
public:
    /// Offers 取消 beside the bar: the windows go on painting, and only 取消 and Esc take input.
    struct Cancellable {};
    static constexpr Cancellable cancellable{};

    Progress(QWidget& screen, const Words& text);
    /// Over `screen`'s window, or in a small window of its own when there is no screen.
    Progress(QWidget* screen, const Words& text, Cancellable);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void step(const Words& text);
    /// Cheap enough to call for every row.
    void step(std::size_t done, std::size_t total);
    /// Shows 第 n 頁，共 N 頁. Cheap enough to call for every page; false once the clerk has cancelled.
    bool pages(int done, int total);
    bool isCancelled() const { return isCancelled_; }

private:
    class InputGate;

    void paint();
    /// Lets the windows paint, and take 取消, at most every few dozen milliseconds.
    void answer();

    QWidget* card_;
    QLabel* text_;
    QProgressBar* bar_;
    QPushButton* cancel_ = nullptr;
    std::unique_ptr<InputGate> gate_;
    QElapsedTimer sinceAnswered_;
    bool isCancelled_ = false;
};

}  // namespace vurevidi
