#include "support/fuzzing.h"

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

unsigned setting(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : otherwise;
}

/// The input being read, for the sanitizers' last word.
struct Current {
    std::string file;
    std::string bytes;
} current;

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

std::string packedInput(const FuzzInput& input) {
    std::string bytes;
    for (const std::string& part : input) bytes += bytes::little(part.size(), lengthSize) + part;
    return bytes;
}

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
                 const std::function<void(const FuzzInput&)>& read) {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(keepCurrent);
#endif
    std::vector<FuzzInput> corpus = keptInputs(target);
    const std::size_t replayed = corpus.size() + seeds.size();
    corpus.insert(corpus.end(), seeds.begin(), seeds.end());
    FuzzOutcome outcome;
    if (corpus.empty()) {
        ADD_FAILURE() << "No input for " << target;
        return outcome;
    }

    const unsigned first = setting("VUREVIDI_FUZZ_FIRST", 0), runs = setting("VUREVIDI_FUZZ_RUNS", 500);
    for (std::size_t run = 0; run < replayed + runs; ++run) {
        const unsigned number = first + unsigned(run - std::min(run, replayed));
        const FuzzInput input =
            run < replayed ? corpus[run] : damaged(corpus[number % corpus.size()], number);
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

}  // namespace vurevidi::test
