/*
 * Plays the clerk for a test: messages and pickers take their answers from two separate queues,
 * each in the order in which they were expected. The order between a message and a picker is not
 * checked.
 */
#include "support/scripted_desktop.h"

#include <gmock/gmock.h>

namespace vurevidi::test {

ScriptedDesktop::~ScriptedDesktop() {
    for (const auto& [text, answer] : answers_) ADD_FAILURE() << "This message never came: " << text;
    if (!picks_.empty()) ADD_FAILURE() << "An expected picker never opened";
}

void ScriptedDesktop::expect(std::string textPart, Answer answer) {
    answers_.emplace_back(std::move(textPart), answer);
}

void ScriptedDesktop::expectPicker(std::optional<Path> picked) {
    picks_.push_back(std::move(picked));
}

Answer ScriptedDesktop::show(const Message& message) {
    messages.push_back(message);
    const std::string text = message.text.toStdString();
    // A message that does not match takes nothing from the queue, so the expected one can still
    // come.
    if (answers_.empty() || text.find(answers_.front().first) == std::string::npos) {
        ADD_FAILURE() << "Unexpected message: " << text;
        return Answer::Cancel;
    }
    const Answer answer = answers_.front().second;
    answers_.pop_front();
    return answer;
}

bool ScriptedDesktop::print(const Document& document, bool withDialog) {
    // A cancelled dialog leaves no printout behind.
    if (withDialog && cancelsPrinting) return false;
    prints.push_back({document, false, withDialog});
    return true;
}

std::optional<Path> ScriptedDesktop::pickFolder(const Path& start) {
    return realFolderPicker ? makeDesktop()->pickFolder(start) : nextPick();
}

std::optional<Path> ScriptedDesktop::nextPick() {
    // Answers like Cancel, so that the code under test can go on.
    if (picks_.empty()) {
        ADD_FAILURE() << "Unexpected picker";
        return {};
    }
    const std::optional<Path> picked = picks_.front();
    picks_.pop_front();
    return picked;
}

}  // namespace vurevidi::test
