#include "shell/screens/maintenance/maintenance_screen.h"

#include "shell/maintenance/clean_up.h"
#include "shell/screens/maintenance/backup_section.h"
#include "shell/screens/maintenance/catalogue_section.h"
#include "shell/screens/maintenance/custody_section.h"
#include "shell/screens/maintenance/list_pages.h"
#include "shell/screens/maintenance/record_editor_page.h"
#include "shell/screens/maintenance/settings_sections.h"
#include "shell/screens/maintenance/table_sections.h"

namespace vurevidi::shell {

MaintenanceScreen::MaintenanceScreen(Session& session) : WorkScreen(session, "ya5", "財產檔案維護作業") {
    setSubtitle(nameOf(area_) + "作業");
    const auto addPrepared = [this](const Words& caption, auto& page) {
        pages_.add(caption, ui::Grow{page}, [&page] { page.prepare(); });
    };
    pages_.add("財產檔案維護", ui::Grow{filesPage()});
    addPrepared("財產資料維護", make<RecordEditorPage>(area_));
    addPrepared("廠商資料維護", make<VendorPage>());
    pages_.add("設定單位基本資料", ui::Grow{unitPage()});
    FundingSourcePage& fundingSources = make<FundingSourcePage>(area_);
    addPrepared("經費來源資料維護", fundingSources);
    askBeforeLeaving(fundingSources.typedInput(), [&fundingSources] { fundingSources.renameTyped(); });
    setContent(ui::Grow{pages_}, {returnButton()});
}

ui::Item MaintenanceScreen::filesPage() {
    CatalogueSection& catalogue = make<CatalogueSection>(area_);
    askBeforeLeaving(catalogue.typedInput(), [&catalogue] { catalogue.save(); });
    CustodySection& custody = make<CustodySection>(area_);
    askBeforeLeaving(custody.typedInput(), [&custody] { custody.applyBeforeLeaving(); });
    return ui::Row{
        ui::Grow{ui::Column{make<BackupSection>([this] { reset(); }), catalogue, make<PasswordSection>()}, 1},
        ui::Grow{ui::Column{make<BalancesSection>(), ui::Grow{custody}}, 2},
    };
}

ui::Item MaintenanceScreen::unitPage() {
    return ui::Row{
        ui::Grow{make<UnitSection>()},
        ui::Grow{ui::Column{make<ExportSection>(area_),
                            ui::Grow{make<ToolsSection>(area_, [this] { leaveWithoutCleanUp(); })}}},
    };
}

void MaintenanceScreen::cleanUp() {
    cleanUpTables(root(), area_);
}

}  // namespace vurevidi::shell
