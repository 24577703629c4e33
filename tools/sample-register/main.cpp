// sample-register DIR HOLDINGS: writes a made-up school's register into an empty folder.
#include <charconv>
#include <iostream>
#include <optional>
#include <string_view>

#include "common/value/error.h"
#include "sample/sample_register.h"

namespace {

/// Beyond it, the commonest items would run out of serials.
constexpr int mostHoldings = 150'000;

std::optional<int> holdingsIn(std::string_view argument) {
    int holdings = 0;
    const char* end = argument.data() + argument.size();
    const bool isNumber = std::from_chars(argument.data(), end, holdings).ptr == end;
    return isNumber && holdings >= 1 && holdings <= mostHoldings ? std::optional(holdings) : std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<int> holdings = argc == 3 ? holdingsIn(argv[2]) : std::nullopt;
    if (!holdings) {
        std::cerr << "usage: sample-register DIR HOLDINGS  (1 to " << mostHoldings << " holdings)\n";
        return 2;
    }
    try {
        vurevidi::writeSampleRegister(vurevidi::Path(argv[1]), *holdings);
    } catch (const vurevidi::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
