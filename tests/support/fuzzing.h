#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/table/files.h"
#include "common/value/error.h"
#include "support/mutation.h"

namespace vurevidi::test {

/// How many damaged inputs a fuzz test tries: a few hundred by default, so that every run of the tests
/// covers some ground, or as many as `FUZZ_RUNS` asks for. `FUZZ_SEED` starts elsewhere, for a long run
/// that goes over new ground.
inline unsigned fuzzRuns() {
    const char* asked = std::getenv("FUZZ_RUNS");
    return asked ? unsigned(std::strtoul(asked, nullptr, 10)) : 300;
}

inline unsigned fuzzSeed() {
    const char* asked = std::getenv("FUZZ_SEED");
    return asked ? unsigned(std::strtoul(asked, nullptr, 10)) : 0;
}

/// A text with a few of its pieces changed, the way a hand that edits a file goes wrong: a number made
/// extreme, a line doubled, dropped or taken from elsewhere, a word of the format put in. Now and then the
/// bytes themselves are damaged. The same seed gives the same text.
inline std::string mutatedText(std::string text, unsigned seed, const std::vector<std::string>& words) {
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
    const auto piece = [&](std::size_t from, std::size_t most) {
        std::size_t end = std::min(text.size(), from + most);
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        return end - from;
    };
    for (int changes = 1 + int(random() % 5); changes > 0; --changes) {
        switch (random() % 6) {
            case 0: {  // a number made extreme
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
                text.insert(somewhere(), moved);
                break;
            }
            default:  // now and then, damaged bytes
                if (!text.empty() && random() % 4 == 0) text = mutated(text, unsigned(random()));
        }
    }
    return text;
}

/// The files of a folder of fixtures, in the order of their names.
inline std::vector<std::string> filesOf(const Path& folder) {
    std::vector<std::string> files;
    for (const std::string& name : disk().list(folder)) files.push_back(disk().read(folder / name));
    return files;
}

/// A fuzz target's corpus: seeds, which must be read without fault, and the inputs that once crashed or held
/// up the reader, which must be refused with an `Error` or read.
struct Corpus {
    std::vector<std::string> seeds, found;
    /// The words of the format that a damaged input is made of.
    std::vector<std::string> words;
};

/// Gives `read` the corpus and then `fuzzRuns()` damaged copies of the seeds, one after the other, made by
/// `mutation` or else by `mutatedText`. On these
/// `read` may throw `Error`, which is what a damaged input should get; anything else fails the test with the
/// input written to `keep`, from where it goes into the corpus's found inputs. A crash leaves the input that
/// caused it in `keep` too, since each input is written there before it is tried.
using Mutation = std::function<std::string(const std::string& seed, unsigned run)>;

inline void fuzz(const Corpus& corpus, const Path& keep, const std::function<void(const std::string&)>& read,
                 Mutation mutation = {}) {
    if (!mutation) {
        mutation = [&](const std::string& seed, unsigned run) {
            return mutatedText(seed, run, corpus.words);
        };
    }
    ASSERT_FALSE(corpus.seeds.empty());
    // A seed that is refused would leave the fuzzing on the paths of refusal.
    for (const std::string& seed : corpus.seeds) {
        disk().write(keep, seed);
        EXPECT_NO_THROW(read(seed)) << "a seed is refused; it is kept in " << keep;
    }
    const auto attempt = [&](const std::string& input) {
        disk().write(keep, input);
        try {
            read(input);
        } catch (const Error&) {
        } catch (const std::exception& fault) {
            FAIL() << fault.what() << "; the input is kept in " << keep;
        }
    };
    for (const std::string& input : corpus.found) attempt(input);
    const unsigned first = fuzzSeed();
    for (unsigned run = first; run < first + fuzzRuns() && !testing::Test::HasFailure(); ++run) {
        attempt(mutation(corpus.seeds[run % corpus.seeds.size()], run));
    }
    if (!testing::Test::HasFailure()) disk().remove(keep);
}

}  // namespace vurevidi::test
