#pragma once

#include <stdexcept>

namespace vurevidi {

/// The program's one exception. Its text is shown to the clerk as it stands: Chinese, in UTF-8, saying what
/// failed and on which file.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vurevidi
