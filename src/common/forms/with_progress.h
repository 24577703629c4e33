#pragma once

#include "common/forms/panel.h"

namespace vurevidi {

/// Shows `text` while the work runs, and no longer when the message that follows it opens.
template <class Work>
auto withProgress(QWidget& screen, const Words& text, Work work) {
    const Progress progress(screen, text);
    return work();
}

}  // namespace vurevidi
