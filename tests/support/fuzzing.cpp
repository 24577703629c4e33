/*
 * Runs a reader over kept inputs, seeds and damaged copies of both, and stops at the first one
 * that is neither read nor refused by name. An input travels as a list of parts; packed into one
 * string, it can be written out and later replayed from the fixtures. The bytes are recorded
 * before each read, since a crash leaves no chance to gather them afterwards. The damage done here
 * comes from generators seeded by the input's number, so that a failure can be repeated.
 */
#include "support/fuzzing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "common/table/bytes.h"
#include "common/value/error.h"
#include "support/mutation.h"
#include "support/scratch.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace vurevidi::test {
namespace {

constexpr int lengthSize = 8;

// Unset and empty both give `otherwise`. Text that is no number reads as 0, which for the count of
// runs means that just the kept inputs and seeds are read.
unsigned setting(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : otherwise;
}

/// The input being read, for the sanitizers' last word.
struct Current {
    std::string file;
    std::string bytes;
} current;

// Takes no arguments because the sanitizers call it too, as a bare function pointer; what it
// writes therefore sits in `current`.
void keepCurrent() {
    std::filesystem::create_directories(Path(current.file).parent_path());
    if (FILE* file = std::fopen(current.file.c_str(), "wb")) {
        std::fwrite(current.bytes.data(), 1, current.bytes.size(), file);
        std::fclose(file);
        std::fprintf(stderr, "The input is kept as %s\n", current.file.c_str());
    }
}

/// Damages one part, now and then two, of an input; parts left empty are given a byte first.
FuzzInput damaged(FuzzInput input, unsigned number) {
    std::minstd_rand random(number * 104'729 + 7);
    for (int parts = 1 + int(random() % 4 == 0); parts > 0; --parts) {
        std::string& part = input[random() % input.size()];
        // `mutated` picks a position by remainder of the size, so it must not get an empty part.
        // It may also cut a part down to nothing, which ends the rounds below.
        if (part.empty()) part = std::string(1, char(random()));
        for (int rounds = 1 + int(random() % 3); rounds > 0 && !part.empty(); --rounds) {
            part = mutated(part, unsigned(random()));
        }
    }
    return input;
}

std::vector<FuzzInput> keptInputs(const std::string& target) {
    std::vector<FuzzInput> kept;
    const Path folder = fixture("fuzz/" + target);
    for (const std::string& name : disk().list(folder)) {
        if (name.ends_with(".md")) continue;
        kept.push_back(unpackedInput(disk().read(folder / name)));
    }
    return kept;
}

}  // namespace

// {"ab", ""} becomes 18 bytes: the length 2 in eight bytes, the two letters, and eight zero bytes
// for the empty part.
std::string packedInput(const FuzzInput& input) {
    std::string bytes;
    for (const std::string& part : input) bytes += bytes::little(part.size(), lengthSize) + part;
    return bytes;
}

// Fewer than eight bytes left over are dropped, and a length that runs past the end takes what
// there is, so a file cut short still unpacks.
FuzzInput unpackedInput(const std::string& bytes) {
    FuzzInput input;
    for (std::size_t at = 0; at + lengthSize <= bytes.size();) {
        const std::size_t size = bytes::readLittle(bytes, at, lengthSize);
        at += lengthSize;
        input.push_back(bytes.substr(at, size));
        at += size;
    }
    return input;
}

FuzzOutcome fuzz(const std::string& target, const std::vector<FuzzInput>& seeds, const std::string& named,
                 const std::function<void(const FuzzInput&)>& read, const Mutation& mutation) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(keepCurrent);
#endif
    std::vector<FuzzInput> corpus = keptInputs(target);
    const std::size_t replayed = corpus.size() + seeds.size();
    corpus.insert(corpus.end(), seeds.begin(), seeds.end());
    FuzzOutcome outcome;
    // Damaged inputs are picked by remainder of the corpus size, which must not be zero.
    if (corpus.empty()) {
        ADD_FAILURE() << "No input for " << target;
        return outcome;
    }

    const unsigned first = setting("VUREVIDI_FUZZ_FIRST", 0), runs = setting("VUREVIDI_FUZZ_RUNS", 500);
    for (std::size_t run = 0; run < replayed + runs; ++run) {
        // Stays at `first` during the replay, then counts up. With 3 kept inputs, 2 seeds and
        // `first` 0, run 7 is number 2 and damages corpus[2]; a `first` of 2 with one run repeats
        // it, as long as the corpus is the same.
        const unsigned number = first + unsigned(run - std::min(run, replayed));
        const FuzzInput input = run < replayed ? corpus[run]
                                : mutation     ? mutation(corpus[number % corpus.size()], number)
                                               : damaged(corpus[number % corpus.size()], number);
        current = {"fuzz-found/" + target +
                       (run < replayed ? "-kept-" + std::to_string(run) : "-" + std::to_string(number)),
                   packedInput(input)};
        try {
            read(input);
            ++outcome.taken;
        } catch (const Error& error) {
            ++outcome.refused;
            if (std::string(error.what()).find(named) != std::string::npos) continue;
            keepCurrent();
            ADD_FAILURE() << "The refusal does not name " << named << ": " << error.what();
            return outcome;
        } catch (const std::exception& error) {
            keepCurrent();
            ADD_FAILURE() << "Neither read nor refused: " << error.what();
            return outcome;
        }
    }
    std::printf("%s: %d inputs read, %d refused\n", target.c_str(), outcome.taken, outcome.refused);
    return outcome;
}

// `words` must not be empty, as one is picked by remainder of its size.
std::string mutatedText(std::string text, unsigned seed, const std::vector<std::string>& words) {
    static const std::array<std::string, 12> numbers = {
        "0",      "-1",  "1e308", "-1e308", "1e-300", "nan", "inf", "4294967297", "99999999999999999999",
        "0.0001", "100", "-0"};
    std::minstd_rand random(seed * 104729 + 7);
    // At the start of a character, so that a text of UTF-8 stays one.
    const auto somewhere = [&] {
        std::size_t at = text.empty() ? 0 : std::size_t(random() % (text.size() + 1));
        while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        return at;
    };
    // Length of a piece of `most` bytes, stretched to finish the character it would cut: from the
    // start of 元元, six bytes, a `most` of 4 gives 6.
    const auto piece = [&](std::size_t from, std::size_t most) {
        std::size_t end = std::min(text.size(), from + most);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        return end - from;
    };
    for (int changes = 1 + int(random() % 5); changes > 0; --changes) {
        switch (random() % 6) {
            case 0: {  // a number made extreme
                // Digits and points are replaced from the place found, so a hit inside 12.50 may
                // leave the 1 standing, and a minus sign in front stays. Without a digit further
                // on, this change is lost.
                const std::size_t digit = text.find_first_of("0123456789", somewhere());
                if (digit == text.npos) break;
                const std::size_t end = std::min(text.find_first_not_of("0123456789.", digit), text.size());
                text.replace(digit, end - digit, numbers[random() % numbers.size()]);
                break;
            }
            case 1:  // a word of the format
                text.insert(somewhere(), words[random() % words.size()]);
                break;
            case 2: {  // a line doubled
                const std::size_t start = text.rfind('\n', somewhere());
                const std::size_t from = start == text.npos ? 0 : start + 1;
                const std::size_t end = std::min(text.find('\n', from), text.size());
                // The copy goes in front with a line break of its own, so that a last line without
                // one is not joined to it.
                text.insert(from, text.substr(from, end - from) + "\n");
                break;
            }
            case 3: {  // a piece dropped
                const std::size_t from = somewhere();
                text.erase(from, piece(from, random() % 40));
                break;
            }
            case 4: {  // a piece moved
                const std::size_t from = somewhere();
                const std::string moved = text.substr(from, piece(from, random() % 80));
                // The original stays where it is; a copy goes in elsewhere.
                text.insert(somewhere(), moved);
                break;
            }
            default:  // now and then, damaged bytes
                if (!text.empty() && random() % 4 == 0) text = mutated(text, unsigned(random()));
        }
    }
    return text;
}

std::vector<std::string> filesOf(const Path& folder) {
    std::vector<std::string> files;
    for (const std::string& name : disk().list(folder)) files.push_back(disk().read(folder / name));
    return files;
}

}  // namespace vurevidi::test
