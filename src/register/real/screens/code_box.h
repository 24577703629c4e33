#pragma once

#include <functional>
#include <vector>

#include "common/forms/lists.h"
#include "records/code_lists.h"

namespace vurevidi::real {

/// A drop-down over a code list, which holds a text and its code. It gives both back as it got them, listed
/// or not, until the clerk picks or types something else.
class CodeBox : public ComboBox {
public:
    using Source = std::function<std::vector<Code>()>;

    /// It takes typed texts of up to `limit` bytes.
    CodeBox(const Words& caption, int limit, Source source);

    /// A typed text that is not in the list empties the box.
    CodeBox& listedOnly();
    /// Shows the entry of the stored code where the list has it, whatever the stored text.
    CodeBox& shownByCode();
    /// The open list shows each code beside its text.
    CodeBox& showingCodes();
    CodeBox& afterPick(Action rule);

    /// Reads the list anew.
    void refreshList();
    /// Empties the box and reads the list anew.
    void startOver();
    void setEntry(const Code& entry);
    Code entry() const;

private:
    bool finishEntry() override;

    Source source_;
    Action afterPick_;
    bool listedOnly_ = false, shownByCode_ = false;
    /// The entry that was set or picked last, and the text that the box showed for it.
    Code held_;
    Text shownForHeld_;
};

}  // namespace vurevidi::real
