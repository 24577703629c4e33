#pragma once

namespace vurevidi {

/// Gives the running application the program's font, colours, icon and Chinese dialog texts.
void applyStyle();

}  // namespace vurevidi
