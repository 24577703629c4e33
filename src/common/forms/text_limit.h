#pragma once

#include <QValidator>
#include <functional>

#include "common/forms/words.h"

namespace vurevidi {

/// Why a text cannot be stored; empty when code page 950 has all its characters.
Words whyNotStorable(const QString& text);

/// Keeps typed and pasted text within code page 950 and within a number of its bytes.
class TextLimit : public QValidator {
public:
    TextLimit(QObject& parent, std::function<void(const Words&)> explain)
        : QValidator(&parent), explain_(std::move(explain)) {}

    State validate(QString& input, int& cursor) const override;

    /// Lets `set` put in a stored text as it is.
    void bypass(const std::function<void()>& set);

    std::size_t bytes = Text::npos;
    bool upperCase = false;

private:
    std::function<void(const Words&)> explain_;
    bool bypassed_ = false;
};

}  // namespace vurevidi
