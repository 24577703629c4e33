/*
 * Fills the table from which the main menu opens its screens, and returns it by value. A screen is
 * entered under the name of its button together with a maker that is stored here and not run, so
 * building the table constructs no screen. The checks screen stands apart in a field of its own,
 * because its maker needs a second argument besides the session. The names are all different, so
 * the order of the entries carries no meaning.
 */
#include "screen_table.h"

#include "depreciation/government/screens/depreciation_screen.h"
#include "depreciation/government/screens/voucher_screen.h"
#include "depreciation/government/screens/year_screen.h"
#include "depreciation/old_software/screens/amortisation_screen.h"
#include "depreciation/schoolfund/screens/month_screen.h"
#include "depreciation/schoolfund/screens/opening_screen.h"
#include "depreciation/schoolfund/screens/voucher_screen.h"
#include "depreciation/schoolfund/screens/year_screen.h"
#include "depreciation/software/screens/report_screen.h"
#include "documents/screens/approval_screen.h"
#include "documents/screens/card_screen.h"
#include "documents/screens/ledger_screen.h"
#include "documents/screens/list_screen.h"
#include "documents/screens/screening_screen.h"
#include "foundation/screens/foundation_screen.h"
#include "private/screens/month_screen.h"
#include "private/screens/periodic_reports_screen.h"
#include "register/movable/screens/change_screen.h"
#include "register/movable/screens/registration_screen.h"
#include "register/movable/screens/voucher_screen.h"
#include "register/old_software/screens/register_screen.h"
#include "register/real/screens/documents_screen.h"
#include "register/real/screens/registration_screen.h"
#include "reports/periodic/screens/change_plan_screen.h"
#include "reports/periodic/screens/statement_screen.h"
#include "shell/screens/checks_screen.h"
#include "shell/screens/maintenance/maintenance_screen.h"

namespace vurevidi {

shell::MenuScreens menuScreens() {
    shell::MenuScreens screens;

    // Maintenance
    screens.byName["ya5"] = makeScreen<shell::MaintenanceScreen>;
    // The lambda captures nothing and takes its session with each call, so it stays valid after
    // this function has returned. Every call makes a new screen, which the caller owns.
    screens.checks = [](Session& session, bool passwordAccepted) {
        return std::make_unique<shell::ChecksScreen>(session, passwordAccepted);
    };

    // The movable register
    screens.byName["ya2"] = makeScreen<movable::RegistrationScreen>;
    screens.byName["ya3"] = makeScreen<movable::ChangeScreen>;
    // Three namespaces have a VoucherScreen: this one, the school fund's under yc9 and the
    // government's under yc91. The qualifier alone tells them apart, so a wrong one could still
    // compile and open another register's vouchers.
    screens.byName["yb2"] = makeScreen<movable::VoucherScreen>;

    // The software register of the new intangible scheme
    screens.byName["電腦軟體_異動"] = makeScreen<movable::SoftwareChangeScreen>;
    // This name is also the beginning of the two beside it, so a button's name has to match as a
    // whole. The same holds for yc6 and yc66, and for yc9 and yc91.
    screens.byName["電腦軟體"] = makeScreen<movable::SoftwareRegistrationScreen>;
    screens.byName["電腦軟體_報表"] = makeScreen<software::ReportScreen>;

    // The software of the old intangible scheme
    screens.byName["xa6"] = makeScreen<old_software::AmortisationScreen>;

    // The software register of the old intangible scheme
    screens.byName["xa4"] = makeScreen<old_software::RegisterScreen>;

    // The real-property register
    screens.byName["xa1"] = makeScreen<real::RegistrationScreen>;
    screens.byName["xb1"] = makeScreen<real::DocumentsScreen>;

    // Periodic statements
    screens.byName["yb3"] = makeScreen<periodic::StatementScreen>;
    // Assigning to a name that is already in the table replaces its maker without an error, so a
    // new entry needs a name that is not used elsewhere in this function.
    screens.byName["xc4"] = makeScreen<periodic::ChangePlanScreen>;

    // Movable documents
    screens.byName["yb4"] = makeScreen<documents::CardScreen>;
    screens.byName["yb5"] = makeScreen<documents::LedgerScreen>;
    screens.byName["yc1"] = makeScreen<documents::ListScreen>;
    screens.byName["yc2"] = makeScreen<documents::ScreeningScreen>;
    screens.byName["yc3"] = makeScreen<documents::ApprovalScreen>;

    // The foundation that runs the school
    screens.byName["yc5"] = makeScreen<foundation::FoundationScreen>;

    // School-fund depreciation
    screens.byName["yc6"] = makeScreen<schoolfund::MonthScreen>;
    screens.byName["yc7"] = makeScreen<schoolfund::OpeningScreen>;
    screens.byName["yc8"] = makeScreen<schoolfund::YearScreen>;
    screens.byName["yc9"] = makeScreen<schoolfund::VoucherScreen>;

    // Government depreciation
    screens.byName["yd7"] = makeScreen<government::DepreciationScreen>;
    screens.byName["yc91"] = makeScreen<government::VoucherScreen>;
    screens.byName["yd8"] = makeScreen<government::YearScreen>;

    // Private schools
    screens.byName["yb6"] = makeScreen<private_school::PeriodicReportsScreen>;
    screens.byName["yc66"] = makeScreen<private_school::MonthScreen>;

    return screens;
}

}  // namespace vurevidi
