#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/table/files.h"

namespace vurevidi::test {

/// What a reader is handed at once: one file, or a few that belong together, such as a table and its memo.
using FuzzInput = std::vector<std::string>;

/// Makes damaged input number `number` out of a kept input or a seed; the same number damages alike.
using Mutation = std::function<FuzzInput(const FuzzInput& input, unsigned number)>;

/// Feeds a reader of outside files, in turn, every input kept in tests/fixtures/fuzz/TARGET/ (the ones that
/// once went wrong), the seeds, and then damaged copies of them: `VUREVIDI_FUZZ_RUNS` of them (500 unless
/// set), numbered from `VUREVIDI_FUZZ_FIRST` (0 unless set). They are damaged byte by byte unless the target
/// brings a `mutation` of its own, as a format of text does.
///
/// The reader takes the input or throws an `Error` whose text holds `named`, the name of the file; anything
/// else fails the test. The input at fault is then written to fuzz-found/TARGET-NUMBER (or TARGET-kept-N,
/// the Nth of the kept inputs and seeds) in the working folder, and so it is when the sanitizers end the
/// program, so that it can be kept beside the others.
struct FuzzOutcome {
    int taken = 0, refused = 0;
};
FuzzOutcome fuzz(const std::string& target, const std::vector<FuzzInput>& seeds, const std::string& named,
                 const std::function<void(const FuzzInput&)>& read, const Mutation& mutation = {});

/// A kept input as a file holds it: each part as its length in 8 bytes, lowest first, then its bytes.
std::string packedInput(const FuzzInput& input);
FuzzInput unpackedInput(const std::string& bytes);

/// A text with a few of its pieces changed, the way a hand that edits a file goes wrong: a number made
/// extreme, a line doubled, dropped or taken from elsewhere, one of the format's `words` put in. Now and then
/// the bytes themselves are damaged. The same seed gives the same text, and a text of UTF-8 stays one but for
/// the damaged bytes.
std::string mutatedText(std::string text, unsigned seed, const std::vector<std::string>& words);

/// The files of a folder of fixtures, in the order of their names.
std::vector<std::string> filesOf(const Path& folder);

}  // namespace vurevidi::test
