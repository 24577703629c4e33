#pragma once

#include <cstdint>

#include "records/catalogue.h"
#include "records/stored_table.h"

/// The item tables describe real property; its value and area in the books are the sums of its ledger lines.
/// An item's key is its number and its four-digit serial `序`. Areas are square metres.
namespace vurevidi {

/// One parcel (table a2). A field that ends in `a` holds the code of the text beside it.
struct Land {
    Text 編號, 序, 品名;

    /// Province, county and town.
    Text a01, a01a, a02, a02a, a03, a03a;
    /// The section's code and name, and the subsection.
    Text a04a, a04段, a04小段;
    /// The parent number and sub-number of the parcel.
    Text a05本, a05子;
    /// Land category and grade.
    Text a06, a06a, a07;
    /// The area of the whole parcel.
    Decimal a08;
    /// The ownership, and the share held as numerator and denominator.
    Text a09;
    std::int64_t a09子 = 0, a09母 = 0;
    /// The registration date, which counts as the acquisition date.
    Date a10;
    /// Zoning and land-use designation.
    Text a11使, a11使a, a11編, a11編a;
    /// The announced value per square metre, and its date.
    Decimal a12單;
    Date a12日;
    /// The title deed's number.
    Text a13;
    /// The announced present value.
    Decimal 現值;

    /// How, when and by which document it was acquired.
    Text b01種, b01種a;
    Date b01日;
    Text b01號;
    /// The public-use class.
    Text b02, b02a;
    /// Previous owner, using unit and use relation.
    Text b03, b04, b05, b05a;
    /// The period of use.
    Date b071, b072;
    /// The parcel's alias.
    Text b08;

    /// Up to three objects above ground, the second and third with the suffix 2 and 3. Their ownership:
    Text c01, c01a, c012, c012a, c013, c013a;
    /// Their owner and condition.
    Text c02, c022, c023, c03, c032, c033;
    /// The area of this parcel that they use.
    Decimal c04, c042, c043;
    /// Their use, and the other parcels that they stand on.
    Text c05, c05a, c052, c052a, c053, c053a, c06, c062, c063;

    /// The last cadastral change: its date, its reason and what changed.
    Date e01;
    Text e02, e02a, e03;

    Text pic;
    /// Notes on the cadastre, on the objects above ground and on the management. Depreciation reads the
    /// parcel's origin (教育部, 其他公有) from `mm2`.
    Text mm, mm1, mm2;

    Fields fields() const;
};

/// One land improvement (table a4).
struct LandImprovement {
    Text 編號, 序, 品名;
    int 年限 = 0;
    Text 單位;
    /// Description, main material and kind of acquisition.
    Text 規格, 材質, 來源;
    /// The construction date, which counts as the acquisition date.
    Date 日期;
    /// Rights class, public-use class and using unit.
    Text 權屬, 公用, 使用;
    /// The land that it stands on.
    Text 縣市, 鄉鎮, 段, 小段, 地號, 基地所有人;
    /// The scrapping: date, form number, reason, approval and disposal.
    Date 廢日;
    Text 廢字, 廢因, 廢文, 廢處;
    /// A copy of the ledger balance, as of the last save.
    Decimal 價值;
    /// Has no use; it keeps the table at the number of fields that earlier installations have.
    Text 備用;
    Text mm;
    Decimal 面積;
    /// The property source.
    Text 源;

    Fields fields() const;
};

/// One building (table a5). Of each coded pair the code comes first, then the text.
struct Building {
    Text 編號, 序, 品名;
    int 年限 = 0;
    /// The building's alias.
    Text 名稱;

    /// Province, county and town.
    Text F01_1, F011, F01_2, F012, F01_3, F013;
    /// Village, road, section, lane, alley, number and floor; and the whole address.
    Text F01_4, F01_5, F01_6, F01_7, F01_8, F01_9, F01_10, F01;
    /// The building number and sub-number; and both as one text.
    Text F02_1, F02_2, F02;
    /// Year, word and number of the title deed; and all as one text.
    Text F03_1, F03_2, F03_3, F03;
    /// The rights class, and the share held as numerator and denominator.
    Text F04_1, F041;
    std::int64_t F042 = 0, F043 = 0;
    /// The completion date, which counts as the acquisition date, and the registration date.
    Date F05, F06;
    /// The three parts of its structure and storeys.
    Text F07_1, F071, F07_2, F072, F07_3, F073;
    /// The area of the main building and of the attached structures.
    Decimal F081, F082;

    /// How, when and by which document it was acquired.
    Text G01_1, G011;
    Date G012;
    Text G013;
    /// Public-use class, using unit and use relation.
    Text G02_1, G02, G04, G05_1, G05;
    /// The area in use and the period of use.
    Decimal G06;
    Date G071, G072;
    /// Other matters. Depreciation reads the building's origin (教育部, 其他公有) from it.
    Text G08;

    /// The first parcel that it stands on: the section's code and name, the subsection, the parent number
    /// and sub-number, and those two as one text.
    Text H01_1, H011, H012, H02_1, H02_2, H02;
    /// The parcel's whole area, and the part that the building uses.
    Decimal H03, H04;
    /// The parcel's rights class, its owner and other matters.
    Text H05_1, H05, H06, H07;
    /// The second parcel.
    Text H01_12, H0112, H0122, H02_12, H02_22;
    Decimal H032, H042;
    Text H05_12, H052, H062, H072;
    /// The third parcel.
    Text H01_13, H0113, H0123, H02_13, H02_23;
    Decimal H033, H043;
    Text H05_13, H053, H063, H073;

    /// The scrapping: date, form number, reason, approval and disposal.
    Date 廢日;
    Text 廢字, 廢因, 廢文, 廢處;
    /// The scanned title deed, and the remarks.
    Text pic, mm;
    /// The property source, and the common parts under divided ownership.
    Text 源, 共同;

    Fields fields() const;
};

/// One entry in the books of a real-property item (table a2a).
struct LedgerLine {
    Text 編號, 序;
    /// Entry date and summary.
    Date s1;
    Text s2;
    /// The signed changes of the area and of the amount.
    Decimal s3, s4;
    /// The funding source or the approval's number.
    Text s5;
    /// The kind: 增加 registers the item, 增減 changes it, and from a 減損 on it is gone.
    Text s6;
    /// Has no use.
    Text ss;

    Fields fields() const;
};

inline constexpr AreaTable<Land> landTable{"a2"};
inline constexpr AreaTable<LandImprovement> improvementTable{"a4"};
inline constexpr AreaTable<Building> buildingTable{"a5"};
inline constexpr AreaTable<LedgerLine> ledgerTable{"a2a"};

/// The real-property register of one work area. A table is read only when its rows are first needed.
struct RealTables {
    RealTables(DataRoot& root, WorkArea area, Marked marked = Marked::Hidden);

    DataRoot& root;
    WorkArea area;
    Table<Land>& land;
    Table<LandImprovement>& improvements;
    Table<Building>& buildings;
    Table<LedgerLine>& ledger;
    Table<CatalogueItem>& catalogue;
};

}  // namespace vurevidi
