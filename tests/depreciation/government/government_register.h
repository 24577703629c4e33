/*
 * Sets up stored settings for tests of a local government's runs, lets them choose a month with
 * explicit dates, and reads the stored category balances back as text.
 */
#pragma once

#include "depreciation/schoolfund/stored_register.h"
#include "depreciation/worksheet/chosen_month.h"
#include "records/balances.h"

namespace vurevidi::government {

/// A local government's register, with a residual of a tenth.
struct GovernmentRegister : schoolfund::StoredRegister {
    GovernmentRegister() {
        updateSettings(root, [](Settings& unit) {
            unit.地 = true;
            unit.百分比 = 0.1_dec;
            // A derived fixture can move this date by calling updateSettings in its own
            // constructor, which runs after this one.
            unit.基日 = depreciation::day("100/01/01");
        });
    }

    static worksheet::ChosenMonth chosen(const char* year, int month, const char* start, const char* end) {
        return {.year = year, .month = month, .period = {depreciation::day(start), depreciation::day(end)}};
    }

    /// The machinery's figures, the main ones first and then each sub-period's.
    std::vector<std::string> machinery() {
        const Balances balances = categoryBalances(root).rows();
        // The stored balances must have a row with key 3, since the result is dereferenced at
        // once.
        const CategoryBalance& row = *findBalance(balances, "3");
        std::vector<std::string> shown;
        for (const BalanceFigures& figures :
             {BalanceFigures(row), row.subPeriods[0], row.subPeriods[1], row.subPeriods[2]}) {
            // Opening 1 at 6,000 with 90 worn off reads "1 6000 +0 -0 0 -90 = 1 5910".
            shown.push_back(std::to_string(figures.上數) + " " + figures.上值.toString() + " +" +
                            figures.增值.toString() + " -" + std::to_string(figures.減數) + " " +
                            figures.減值.toString() + " -" + figures.折值.toString() + " = " +
                            std::to_string(figures.結數) + " " + figures.結值.toString());
        }
        return shown;
    }
};

}  // namespace vurevidi::government
