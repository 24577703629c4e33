/*
 * Pictures three modal dialogs, each through one helper that queues the picture first and then
 * opens the dialog. The order matters because opening blocks until the dialog is closed, and the
 * queued step is what closes it.
 */
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "gallery.h"

namespace vurevidi::test {
namespace {

/// Qt's own dialogs on the clerk's desktop, in the program's language: each is pictured while it waits, and
/// closed.
TEST_F(Gallery, Dialogs) {
    const auto clerks = makeDesktop();
    const auto shootDialog = [this](const std::string& name, const std::function<void()>& ask) {
        QTimer::singleShot(0, [this, name] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << name;
            if (auto* details = dialog->findChild<QTreeView*>("treeView")) {
                // Qt's file dialog reads the folder in the background, so its list may still be
                // empty when it appears.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return details->model()->rowCount(details->rootIndex()) > 0; }, 3000));
            }
            shoot(*dialog, name);
            dialog->reject();
        });
        ask();
    };
    shootDialog("dialog-unsaved", [&] { clerks->show(WorkScreen::unsavedQuestion); });
    shootDialog("dialog-folder", [&] { clerks->pickFolder(folder / "data"); });
    QPrinter printer;
    QPrintDialog printing(&printer);
    shootDialog("dialog-print", [&] { printing.exec(); });
}

}  // namespace
}  // namespace vurevidi::test
