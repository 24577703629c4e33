#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "common/table/files.h"
#include "support/printers.h"

namespace vurevidi::test {

/// An empty folder that goes, with all in it, at the end of the test.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const Path& path() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

/// A file of tests/fixtures/, which the build links in beside the test programs.
Path fixture(const std::string& name);

/// Every file below a folder, by its relative path, with its bytes.
std::map<std::string, std::string> filesBelow(const Path& folder);

/// Runs another program and returns what it printed. The test fails when the program does.
std::string outputOf(const std::string& program, const std::vector<std::string>& arguments);

/// Runs a script in Debian's own Python, which has the independent readers; `sys.argv[1:]` are the arguments.
std::string python(const std::string& script, std::vector<std::string> arguments = {});

/// For `EXPECT_THAT([&] { ... }, failsWith("a7"))`: throws an `Error` whose text holds `part`.
inline auto failsWith(const std::string& part) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

}  // namespace vurevidi::test
