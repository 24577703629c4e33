#pragma once

#include "records/settings.h"
#include "support/driver.h"

namespace vurevidi::test {

/// One tour through real screens on the sample register: `TEST_F(Gallery, Vouchers) { ... }`.
///
/// The tours share one register and run in the order of their files' names. Each starts in work area 1 and
/// leaves the settings as it found them. What a tour prints and every workbook that it shows are saved when
/// it ends; of several under one name, the first is kept, and the first of each other regime beside it.
class Gallery : public testing::Test, public Driver {
public:
    static inline Path folder;
    static inline std::set<std::string> printedLayouts;
    /// Each layout with the regime under which it was printed.
    static inline std::set<std::pair<std::string, std::string>> printedUnder;

protected:
    /// On the sample register that the tours share, or on a copy of it such as `localGovernmentCopy`.
    explicit Gallery(const Path& data = folder / "data");
    ~Gallery() override;

    void chooseArea(WorkArea area);
    /// Pictures the screen in front as screens/<its name>[-<page>].png. It fails when the screen is too
    /// large.
    void shoot(const std::string& page = {});
    void shoot(QWidget& window, const std::string& name);
    /// For a layout that no button reaches.
    void print(Report report);
    /// A copy of the sample register in DIR/<name>, under the regime that `regime` sets.
    static Path sampleCopy(const std::string& name, void (*regime)(Settings&));
    /// One made a local government's with a residual of a tenth.
    static Path localGovernmentCopy(const std::string& name);
    /// One made a central government's, with the same residual.
    static Path centralGovernmentCopy(const std::string& name);
    /// One made a private school's with the residual of one more year's share.
    static Path privateSchoolCopy(const std::string& name);

private:
    Settings found_;
};

}  // namespace vurevidi::test
