#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "common/report/report.h"
#include "records/settings.h"
#include "records/software.h"
#include "register/movable/range_register.h"

/// Property labels: one for each single item.
namespace vurevidi::movable {

/// A serial range to be labelled.
struct LabelSource {
    /// As it is stored.
    Text 編號;
    std::int64_t start = 0, 數量 = 0;
    Text 品名, 廠牌, 型式, 補助;
    Date 購日;
    int 年限 = 0;
    /// The price that the labels show, and the subsidy per unit.
    Decimal 單價, 補單;
    Text 使用, 保管, 地點;
};

/// One label (work table sql\標籤). A row without a number leaves its position on the sheet empty.
struct PropertyLabel {
    /// The acquisition date.
    Date 日期;
    Text 品名;
    /// The printed property number, "-" and the serial.
    Text 編號;
    /// Brand and model.
    Text 規格;
    /// The custody line.
    Text 保管;
    Decimal 單價;
    /// Right-aligned in two characters.
    Text 年限;
    Text 補助;
    /// "*" when the clerk picked this label.
    Text 印;
    Text 使用a, 保管a, 地點a;
    Decimal 補單;

    Fields fields() const;
};

/// The small ways in which the screens' labels differ.
struct LabelStyle {
    /// A short property number keeps the blanks of its field before the "-".
    bool paddedNumber = false;
    /// Between brand and model.
    Text gap = "  ";
};

/// One software label: the custody fields each hold their own value, and no setting leaves any out.
struct SoftwareLabel {
    /// The acquisition date.
    Date 日期;
    /// The stored number padded to its field, "-" and the serial.
    Text 編號;
    /// The catalogue name.
    Text 品名;
    Text 軟體名稱;
    /// The brand.
    Text 規格;
    Text 保管單位, 保管人, 使用單位, 使用人;
    /// The current unit value in whole 元.
    Decimal 單價;
    int 年限 = 0;
    Text 補助;
    /// "*" when the clerk picked this label.
    Text 印;

    Fields fields() const;
};

/// The labels of the holdings, one for each serial, in the order given. A holding whose batch or catalogue
/// row is missing gets none.
std::vector<SoftwareLabel> softwareLabelsOf(const Software& software, const std::vector<RowId>& holdings);

/// Saves the labels as sql\軟體標籤, a table of their own beside the movable labels, and sets them on the
/// software layout, with or without bar codes. Every label sheet takes the one layout.
Report softwareLabelReport(DataRoot& root, std::vector<SoftwareLabel> labels, bool barCodes);
/// The labels that the clerk picked, from the position `start`, counted from 1, with the sum of their prices
/// as 總.
Report chosenSoftwareLabelReport(DataRoot& root, std::vector<SoftwareLabel> chosen, bool barCodes, int start);

/// A holding at its current unit value over the value changes of `chosenBatches`, the batches of the holdings
/// printed together; nothing when its batch or catalogue row is missing.
std::optional<LabelSource> labelSourceOf(const Movables& movables, const Holding& holding,
                                         const std::set<BatchKey>& chosenBatches);

/// One label for each serial, in the order given, without what the settings omit.
std::vector<PropertyLabel> labelsOf(const std::vector<LabelSource>& sources, const Settings& settings,
                                    WorkArea area, const LabelStyle& style = {});

/// The highest position at which printing can start on the label sheet of the settings; 1 on continuous
/// stock.
int lastStartPosition(const Settings& settings);

/// Saves the labels as sql\標籤 and sets them on the label sheet of the settings, from the position `start`,
/// counted from 1. Only the 2 × 7 sheet has room for bar codes.
Report labelReport(DataRoot& root, std::vector<PropertyLabel> labels, bool barCodes, int start = 1);

/// Sets the labels as subsidy labels, with the sums of their prices and subsidies. They always begin at the
/// first position: a start part-way down a used sheet is for the plain labels.
Report subsidyLabelSheets(DataRoot& root, std::vector<PropertyLabel> labels);
/// The same, and saves them with all their fields as sql\標補.
Report subsidyLabelReport(DataRoot& root, std::vector<PropertyLabel> labels);

}  // namespace vurevidi::movable
