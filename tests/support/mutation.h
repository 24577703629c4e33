#pragma once

#include <array>
#include <random>
#include <string>

namespace vurevidi::test {

/// The bytes with a few of them changed, and now and then cut short. The same seed gives the same damage.
inline std::string mutated(std::string bytes, unsigned seed) {
    std::minstd_rand random(seed * 7919 + 1);
    for (int changes = 1 + random() % 4; changes > 0; --changes) {
        const std::array<unsigned char, 4> choices{0, 0x7F, 0xFF, static_cast<unsigned char>(random())};
        const std::size_t position = random() % bytes.size();
        bytes[position] = choices[random() % choices.size()];
    }
    if (random() % 8 == 0) bytes.resize(random() % bytes.size());
    return bytes;
}

}  // namespace vurevidi::test
