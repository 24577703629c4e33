/*
 * Starts the Qt program: opens the data root, prepares it, shows the main menu and runs the event
 * loop; a failed `attempt` becomes exit code 1.
 */
#include <QApplication>

#include "common/forms/style.h"
#include "records/installation.h"
#include "screen_table.h"

namespace vurevidi {
namespace {

/// The working folder is the data root.
void run(Desktop& desktop) {
    DataRoot root(std::filesystem::current_path());
    if (!root.recoveryNotice().empty()) desktop.show({root.recoveryNotice(), Message::Icon::Exclamation});
    prepareInstallation(root);
    Session session{root, desktop, systemTime};
    openScreen(
        session, [](Session& shared) { return std::make_unique<shell::MainMenu>(shared, menuScreens()); },
        [] { QApplication::exit(); });
    // `QApplication::exit` has no effect before `exec` starts, so the loop is entered just when a
    // screen is there to end it later.
    if (WorkScreen::front()) QApplication::exec();
}

}  // namespace
}  // namespace vurevidi

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    vurevidi::applyStyle();
    const auto desktop = vurevidi::makeDesktop();
    return vurevidi::attempt(*desktop, [&] { vurevidi::run(*desktop); }) ? 0 : 1;
}
