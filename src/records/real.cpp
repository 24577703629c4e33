/*
 * Maps parcels, land improvements, buildings and their ledger lines to stored fields, and opens
 * these tables with the catalogue for one work area. The three item tables describe the property,
 * while `LedgerLine` carries the signed changes of area and amount. An item and its lines meet
 * through equal `編號` and `序`, so those two must be written alike in both.
 */
#include "records/real.h"

namespace vurevidi {

Fields Land::fields() const {
    // The sequence differs from the struct: the second and third objects above ground follow
    // `pic`, and `c06`, `c062` and `c063` close the list after the memos. Look a field up by its
    // name, not by its member's place. The areas differ in range too: `c04` takes 7 digits before
    // the point, `c042` and `c043` take 6.
    return {FIELD(編號, 11),  FIELD(序, 4),       FIELD(品名, 30),   FIELD(a01, 10),   FIELD(a01a, 2),
            FIELD(a02, 10),   FIELD(a02a, 2),     FIELD(a03, 10),    FIELD(a03a, 2),   FIELD(a04a, 4),
            FIELD(a04段, 20), FIELD(a04小段, 20), FIELD(a05本, 4),   FIELD(a05子, 4),  FIELD(a06, 10),
            FIELD(a06a, 2),   FIELD(a07, 2),      FIELD(a08, 10, 2), FIELD(a09, 20),   FIELD(a09子, 10),
            FIELD(a09母, 10), FIELD(a10),         FIELD(a11使, 20),  FIELD(a11使a, 2), FIELD(a11編, 20),
            FIELD(a11編a, 2), FIELD(a12單, 9, 1), FIELD(a12日),      FIELD(a13, 30),   FIELD(現值, 15),
            FIELD(b01種, 20), FIELD(b01種a, 2),   FIELD(b01日),      FIELD(b01號, 50), FIELD(b02, 6),
            FIELD(b02a, 2),   FIELD(b03, 30),     FIELD(b04, 30),    FIELD(b05, 8),    FIELD(b05a, 2),
            FIELD(b071),      FIELD(b072),        FIELD(b08, 30),    FIELD(c01, 10),   FIELD(c01a, 2),
            FIELD(c02, 30),   FIELD(c03, 100),    FIELD(c04, 10, 2), FIELD(c05, 16),   FIELD(c05a, 2),
            FIELD(e01),       FIELD(e02, 20),     FIELD(e02a, 2),    FIELD(e03, 60),   FIELD(pic, 100),
            FIELD(c012a, 1),  FIELD(c012, 10),    FIELD(c022, 30),   FIELD(c032, 100), FIELD(c042, 9, 2),
            FIELD(c052a, 2),  FIELD(c052, 8),     FIELD(c013a, 1),   FIELD(c013, 10),  FIELD(c023, 30),
            FIELD(c033, 100), FIELD(c043, 9, 2),  FIELD(c053a, 2),   FIELD(c053, 8),   MEMO(mm),
            MEMO(mm1),        MEMO(mm2),          FIELD(c06, 100),   FIELD(c062, 100), FIELD(c063, 100)};
}

Fields LandImprovement::fields() const {
    // `價值` has no decimals, like the ledger's `s4` that it copies, but is 15 wide against 12,
    // which leaves room for a sum of many lines.
    return {FIELD(編號, 11), FIELD(序, 4),       FIELD(品名, 30),       FIELD(年限, 2),  FIELD(單位, 10),
            FIELD(規格, 60), FIELD(材質, 20),    FIELD(來源, 20),       FIELD(日期),     FIELD(權屬, 10),
            FIELD(公用, 6),  FIELD(使用, 16),    FIELD(縣市, 10),       FIELD(鄉鎮, 8),  FIELD(段, 10),
            FIELD(小段, 10), FIELD(地號, 10),    FIELD(基地所有人, 30), FIELD(廢日),     FIELD(廢字, 10),
            FIELD(廢因, 20), FIELD(廢文, 50),    FIELD(廢處, 40),       FIELD(價值, 15), FIELD(備用, 1),
            MEMO(mm),        FIELD(面積, 10, 2), FIELD(源, 20)};
}

Fields Building::fields() const {
    // `編號` is 10 wide here, against 11 in the ledger and the other item tables.
    // `upgradeRealTables` names it together with `G013`, `H03` and `H04`, so renaming one of these
    // members needs the same change there.
    return {FIELD(編號, 10),    FIELD(序, 4),       FIELD(品名, 30),  FIELD(年限, 2),     FIELD(名稱, 60),
            FIELD(F01_1, 2),    FIELD(F011, 10),    FIELD(F01_2, 2),  FIELD(F012, 10),    FIELD(F01_3, 2),
            FIELD(F013, 10),    FIELD(F01_4, 10),   FIELD(F01_5, 20), FIELD(F01_6, 8),    FIELD(F01_7, 8),
            FIELD(F01_8, 8),    FIELD(F01_9, 8),    FIELD(F01_10, 8), FIELD(F01, 100),    FIELD(F02_1, 5),
            FIELD(F02_2, 3),    FIELD(F02, 11),     FIELD(F03_1, 3),  FIELD(F03_2, 8),    FIELD(F03_3, 7),
            FIELD(F03, 30),     FIELD(F04_1, 2),    FIELD(F041, 20),  FIELD(F042, 10),    FIELD(F043, 10),
            FIELD(F05),         FIELD(F06),         FIELD(F07_1, 2),  FIELD(F071, 20),    FIELD(F07_2, 2),
            FIELD(F072, 20),    FIELD(F07_3, 2),    FIELD(F073, 20),  FIELD(F081, 10, 2), FIELD(F082, 10, 2),
            FIELD(G01_1, 2),    FIELD(G011, 20),    FIELD(G012),      FIELD(G013, 50),    FIELD(G02_1, 2),
            FIELD(G02, 6),      FIELD(G04, 30),     FIELD(G05_1, 2),  FIELD(G05, 8),      FIELD(G06, 10, 2),
            FIELD(G071),        FIELD(G072),        FIELD(G08, 30),   FIELD(H01_1, 4),    FIELD(H011, 10),
            FIELD(H012, 10),    FIELD(H02_1, 4),    FIELD(H02_2, 4),  FIELD(H02, 11),     FIELD(H03, 10, 2),
            FIELD(H04, 10, 2),  FIELD(H05_1, 2),    FIELD(H05, 20),   FIELD(H06, 30),     FIELD(廢日),
            FIELD(廢字, 10),    FIELD(廢因, 20),    FIELD(廢文, 50),  FIELD(廢處, 40),    FIELD(pic, 100),
            FIELD(H01_12, 4),   FIELD(H0112, 10),   FIELD(H0122, 10), FIELD(H02_12, 4),   FIELD(H02_22, 4),
            FIELD(H032, 10, 2), FIELD(H042, 10, 2), FIELD(H05_12, 2), FIELD(H052, 20),    FIELD(H062, 30),
            FIELD(H01_13, 4),   FIELD(H0113, 10),   FIELD(H0123, 10), FIELD(H02_13, 4),   FIELD(H02_23, 4),
            FIELD(H033, 10, 2), FIELD(H043, 10, 2), FIELD(H05_13, 2), FIELD(H053, 20),    FIELD(H063, 30),
            MEMO(mm),           FIELD(H07, 30),     FIELD(H072, 30),  FIELD(H073, 30),    FIELD(源, 20),
            FIELD(共同, 100)};
}

Fields LedgerLine::fields() const {
    // `s3` and `s4` are signed and the minus takes a place: `s4` holds 12 digits for an increase
    // but 11 for a decrease. `ss` must stay in the list, because `upgradeRealTables` takes its
    // presence in the table as the sign that the ledger needs no completing.
    return {FIELD(編號, 11), FIELD(序, 4),  FIELD(s1),    FIELD(s2, 40), FIELD(s3, 10, 2),
            FIELD(s4, 12),   FIELD(s5, 60), FIELD(s6, 4), FIELD(ss, 1)};
}

// The object borrows `root` and the tables by reference, so it must not outlive `root`. The
// initialisers follow the order of the members, which is the order in which C++ runs them.
RealTables::RealTables(DataRoot& root, WorkArea area, Marked marked)
    : root(root),
      area(area),
      land(landTable(root, area, marked)),
      improvements(improvementTable(root, area, marked)),
      buildings(buildingTable(root, area, marked)),
      ledger(ledgerTable(root, area, marked)),
      catalogue(catalogueTable(root, area, marked)) {}

}  // namespace vurevidi
