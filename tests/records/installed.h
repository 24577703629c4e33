/*
 * Gives tests a freshly installed data folder and the means to age or damage it. Tests cut tables
 * down, append rows or remove files, then run the start and login upgrades again and look at the
 * result. Changes go through the same root that the code under test uses.
 */
#pragma once

#include "records/installation.h"
#include "records/stored_table.h"
#include "support/failing_files.h"
#include "support/scratch.h"

namespace vurevidi::test {

/// A new installation in a scratch folder.
class Installed : public testing::Test {
protected:
    Installed() { prepareInstallation(root); }

    /// A start and an accepted password, on tables that are read from the disk again.
    void startAndLogIn() {
        // Closing first makes the start read what is stored, and closing again at the end does the
        // same for the test's own checks.
        root.closeAll();
        prepareInstallation(root);
        upgradeAfterLogin(root);
        upgradeAfterEveryEntry(root);
        root.closeAll();
    }

    void openEveryScreen() {
        for (const WorkArea area : workAreas) {
            upgradeMovableTables(root, area);
            upgradeRealTables(root, area);
            upgradeScrappingQueue(root, area);
        }
    }

    void keepFirstFields(std::string_view table, std::size_t count) {
        root.change(table, [&](Dbf& dbf) {
            dbf.restructure({dbf.fields().begin(), dbf.fields().begin() + count});
        });
    }

    void alter(std::string_view table, const FieldSpecs& fields) {
        root.change(table, [&](Dbf& dbf) { dbf.alter(fields); });
    }

    // Each row needs a value for every name in fields, in the same order.
    void appendRows(std::string_view table, const std::vector<std::string>& fields,
                    const std::vector<std::vector<Value>>& rows) {
        root.change(table, [&](Dbf& dbf) {
            for (const std::vector<Value>& row : rows) {
                const std::size_t record = dbf.append();
                for (std::size_t field = 0; field < fields.size(); ++field)
                    dbf.set(record, fields[field], row[field]);
            }
        });
    }

    /// One field of every row, as texts.
    std::vector<std::string> column(std::string_view table, std::string_view field) {
        const Dbf& dbf = root.read(table);
        std::vector<std::string> texts;
        for (std::size_t record = 0; record < dbf.size(); ++record)
            texts.push_back(dbf.get(record, field).text().utf8());
        return texts;
    }

    // Closes the tables first, so that one already loaded cannot stand in for the missing file.
    void removeFile(std::string_view file) {
        root.closeAll();
        disk().remove(root.pathOf(file));
    }

    ScratchFolder folder;
    FailingFiles files;
    // Declared last because it is built from the folder and the files, and must be destroyed
    // before them.
    DataRoot root{folder.path(), files};
};

}  // namespace vurevidi::test
