/*
 * Gives tests a folder of their own, the fixtures, and the output of other programs. Programs run
 * without a shell and in a fixed locale, and one that fails marks the test as failed without
 * ending it.
 */
#include "support/scratch.h"

#include <QProcess>
#include <QTemporaryDir>

namespace vurevidi::test {

ScratchFolder::ScratchFolder() {
    QTemporaryDir folder;
    if (!folder.isValid()) throw Error("no temporary folder: " + folder.errorString().toStdString());
    // Otherwise the folder would go when `folder` does, at the end of this constructor.
    folder.setAutoRemove(false);
    path_ = folder.path().toStdString();
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Path fixture(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fixtures" / name;
}

std::map<std::string, std::string> filesBelow(const Path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = disk().read(entry.path());
    }
    return files;
}

std::string outputOf(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program), list);
    // The wait also fails when the program never started or takes over two minutes.
    if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program << " failed: " << process.readAllStandardError().toStdString();
    }
    return process.readAllStandardOutput().toStdString();
}

std::string python(const std::string& script, std::vector<std::string> arguments) {
    // After `-c` and the script, the caller's arguments begin at sys.argv[1].
    arguments.insert(arguments.begin(), {"-c", "import sys\n" + script});
    return outputOf("/usr/bin/python3", arguments);
}

}  // namespace vurevidi::test
