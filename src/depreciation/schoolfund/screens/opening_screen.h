/*
 * Declares the screen on which the opening is computed first and its two statements are printed
 * afterwards, with the computed Opening as the state that joins both steps.
 */
#pragma once

#include "common/forms/forms.h"
#include "depreciation/schoolfund/opening/opening_statement.h"
#include "depreciation/schoolfund/screens/print_choices.h"
#include "depreciation/worksheet/screens/settings_boxes.h"

namespace vurevidi::schoolfund {

/// Values the property at the base date, and prints the two opening statements.
class OpeningScreen : public WorkScreen {
public:
    explicit OpeningScreen(Session& session);

private:
    void compute();
    void printStatement(OpeningAssets assets);

    // Replaced by each computation and by nothing else: a base date edited afterwards does not
    // reach the statements until compute runs again.
    Opening opening_;

    worksheet::SettingsBoxes settings_{*this};
    Button& compute_ = make<Button>("個別財產折舊計算", [this] { compute(); }).primary();
    PrintChoices& choices_ = make<PrintChoices>();
    Button& fixed_ =
        make<Button>("固定資產期初攤提表", [this] { printStatement(OpeningAssets::Fixed); }).disabled();
    Button& custodial_ =
        make<Button>("代管資產期初攤提表", [this] { printStatement(OpeningAssets::Custodial); }).disabled();
};

}  // namespace vurevidi::schoolfund
