#pragma once

#include <deque>
#include <vector>

#include "common/forms/desktop.h"
#include "common/report/document.h"
#include "common/sheet/workbook.h"

namespace vurevidi::test {

/// A desktop that answers from a queue and keeps what it was shown. A dialog that nobody expected, and an
/// expected one that never came, fail the test.
class ScriptedDesktop : public Desktop {
public:
    struct Printout {
        Document document;
        bool previewed = false, withDialog = false;
    };
    struct ShownWorkbook {
        Workbook book;
        std::string name;
    };

    ~ScriptedDesktop() override;

    /// The next message must hold `textPart`, and gets this answer.
    void expect(std::string textPart, Answer answer = Answer::Ok);
    /// The next file, folder or picture picker gives this; nothing is Cancel.
    void expectPicker(std::optional<Path> picked);

    std::vector<Message> messages;
    std::vector<std::string> notices, links;
    std::vector<Printout> prints;
    std::vector<ShownWorkbook> workbooks;
    std::vector<Path> viewed;
    /// Whether the clerk cancels the printer dialog.
    bool cancelsPrinting = false;
    /// Whether the folder picker is the program's own, which the test then works as the clerk would.
    bool realFolderPicker = false;

    Answer show(const Message& message) override;
    void notify(const Words& text, int) override { notices.push_back(text.toStdString()); }
    void beep() override {}
    std::optional<Path> pickFolder(const Path& start) override;
    std::optional<Path> pickFile(const Words&) override { return nextPick(); }
    std::optional<Path> pickFileToSave(const Path&, const Words&) override { return nextPick(); }
    void preview(const Document& document) override { prints.push_back({document, true}); }
    bool print(const Document& document, bool withDialog) override;
    void showWorkbook(const Workbook& book, const Words& name) override {
        workbooks.push_back({book, name.toStdString()});
    }
    void viewFile(const Path& file) override { viewed.push_back(file); }
    void openLink(const std::string& address) override { links.push_back(address); }

private:
    std::optional<Path> nextPick();

    std::deque<std::pair<std::string, Answer>> answers_;
    std::deque<std::optional<Path>> picks_;
};

}  // namespace vurevidi::test
