// gallery DIR [--gtest_filter=Gallery.Some*]
// Pictures every screen, prints every layout and saves every workbook, all on a sample register in DIR/data.
#include "gallery.h"

#include <iostream>

#include "depreciation/engine/policy.h"
#include "sample/sample_register.h"

namespace vurevidi::test {
namespace {

constexpr int sampleHoldings = 300;
// Its presence shows that an earlier run made the folder, which is what permits emptying it.
const Path markerName = ".gallery";

void prepare(const Path& folder) {
    // Only a folder that an earlier run made is emptied.
    if (!disk().exists(folder / markerName) && disk().exists(folder / "data")) {
        throw Error((folder / "data").string() + " is not the gallery's own.");
    }
    for (const char* part : {"data", "screens", "layouts", "workbooks"}) {
        if (disk().exists(folder / markerName)) std::filesystem::remove_all(folder / part);
        disk().makeFolder(folder / part);
    }
    // Written before the register, so that a run that breaks off while writing the register can be
    // repeated in the same folder.
    disk().write(folder / markerName, "");
    writeSampleRegister(folder / "data", sampleHoldings);
}

/// Empty for the school fund's.
std::string regimeName(const Settings& unit) {
    // The first flag that is set wins, which is why the copies below clear the other two flags as
    // they set their own.
    if (unit.私) return "私立學校";
    if (unit.地) return "地方政府";
    if (unit.中) return "中央政府";
    return {};
}

// Goes on after a missing layout so that one run names them all. The set is filled by the
// destructors of the tours, so this has a meaning only after they have run.
bool everyLayoutWasPrinted() {
    bool all = true;
    for (const std::string& layout : layoutNames()) {
        if (Gallery::printedLayouts.contains(layout)) continue;
        std::cerr << "No tour prints the layout " << layout << "\n";
        all = false;
    }
    return all;
}

}  // namespace

// The settings are kept before the area is chosen, so the destructor brings back the caller's area
// too.
Gallery::Gallery(const Path& data) : Driver(data), found_(settings(root)) {
    chooseArea(WorkArea::General);
}

Gallery::~Gallery() {
    // Read once, when the tour ends, and before the settings are restored below; a regime that the
    // tour itself set therefore names its pictures.
    const std::string regime = regimeName(settings(root));
    for (const auto& printout : desktop.prints) {
        const std::string& layout = printout.document.report().layout;
        // A layout that several regimes print has a picture of each regime's first print beside the first.
        const bool isFirst = printedLayouts.insert(layout).second;
        // If X is first printed under 地方政府, it becomes X.pdf; a later tour of the school fund adds
        // "X (校務基金).pdf", and further prints under either regime are dropped.
        if (!printedUnder.insert({layout, regime}).second) continue;
        const std::string name =
            isFirst ? layout : layout + " (" + (regime.empty() ? "校務基金" : regime) + ")";
        // A layout of a folder of paper/ goes into a folder of the same name.
        const Path file = folder / "layouts" / (name + ".pdf");
        disk().makeFolder(file.parent_path());
        printout.document.writePdf(file);
    }
    for (const auto& [book, name] : desktop.workbooks) {
        const Path file = folder / "workbooks" / (name + ".xlsx");
        if (!disk().exists(file)) disk().write(file, xlsxBytes(book));
    }
    updateSettings(root, [&](Settings& stored) { stored = found_; });
}

void Gallery::chooseArea(WorkArea area) {
    updateSettings(root, [&](Settings& stored) { stored.run = static_cast<int>(area); });
}

void Gallery::shoot(const std::string& page) {
    shoot(screen(), screen().objectName().toStdString() + (page.empty() ? "" : "-" + page));
}

void Gallery::shoot(QWidget& window, const std::string& name) {
    // Lets pending layout and paint events finish, so that the size and the picture are those of
    // the settled window.
    QApplication::processEvents();
    EXPECT_LE(window.width(), WorkScreen::largest.width()) << name;
    EXPECT_LE(window.height(), WorkScreen::largest.height()) << name;
    EXPECT_TRUE(window.grab().save(Words((folder / "screens" / (name + ".png")).string())));
}

void Gallery::print(Report report) {
    desktop.preview(Document(std::move(report), root.pathOf("paper")));
}

Path Gallery::sampleCopy(const std::string& name, void (*regime)(Settings&)) {
    // prepare() doesn't empty these copies, so one left by an earlier run is removed here. The new
    // copy takes the shared register as it stands now, with whatever earlier tours left in it.
    const Path copy = folder / name;
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder / "data", copy, std::filesystem::copy_options::recursive);
    DataRoot unit(copy);
    updateSettings(unit, regime);
    return copy;
}

Path Gallery::localGovernmentCopy(const std::string& name) {
    return sampleCopy(name, [](Settings& settings) {
        settings.私 = settings.中 = false;
        settings.地 = true;
        settings.百分比 = 0.1_dec;
    });
}

Path Gallery::centralGovernmentCopy(const std::string& name) {
    return sampleCopy(name, [](Settings& settings) {
        settings.私 = settings.地 = false;
        settings.中 = true;
        settings.百分比 = 0.1_dec;
    });
}

Path Gallery::privateSchoolCopy(const std::string& name) {
    return sampleCopy(name, [](Settings& settings) {
        settings.中 = settings.地 = false;
        settings.私 = true;
        settings.殘 = depreciation::Policy::oneYearsShare;
    });
}

}  // namespace vurevidi::test

int main(int argc, char** argv) try {
    using namespace vurevidi::test;
    // Takes GoogleTest's own flags out of argv, so the count below sees only the program's name
    // and DIR.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::cerr << "usage: gallery DIR\n";
        return 2;
    }
    const auto application = startOffScreen(argc, argv);
    // Must be set before the tours run, because each fixture's default data path is worked out
    // from it.
    Gallery::folder = std::filesystem::absolute(argv[1]);
    prepare(Gallery::folder);
    const bool toursPassed = RUN_ALL_TESTS() == 0;
    // A filtered run leaves layouts unprinted by intent, so coverage is checked only when no
    // filter is given, and only if the tours passed.
    const bool allToursRan = GTEST_FLAG_GET(filter) == "*";
    return toursPassed && (!allToursRan || everyLayoutWasPrinted()) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
}
