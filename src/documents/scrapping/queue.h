#pragma once

#include <utility>
#include <vector>

#include "documents/holding_view.h"
#include "records/scrapping_queue.h"

/// The queue of what waits for the approval of its scrapping.
namespace vurevidi::documents {

/// What a ticked mark holds, in the queue and in the screens' lists.
inline const Text tick = "*";

/// The values of `區分`.
enum ScrapKind { DamagedAndScrapped = 1, Scrapped = 2 };

/// The serials that a serial text names: "00005" or "00005-00009".
SerialRange serialsOf(const Text& serialText);

/// The queue of one work area, with its look-up by number and serial.
class ScrappingQueue {
public:
    ScrappingQueue(DataRoot& root, WorkArea area);

    /// The rows of exactly this number, in the queue's form, whose serial text begins with `serials`.
    std::vector<RowId> find(const Text& number, const Text& serials) const;

    /// Edits the first such row, or else a new one.
    template <class Edit>
    void store(const Text& number, const Text& serials, Edit edit) {
        const std::vector<RowId> found = find(number, serials);
        ScrapProposal row = found.empty() ? ScrapProposal() : rows[found.front()];
        edit(row);
        if (found.empty()) {
            rows.append(row);
        } else {
            rows.replace(found.front(), row);
        }
    }

    Table<ScrapProposal>& rows;

private:
    /// By number and start serial.
    Index<ScrapProposal, std::pair<Text, Text>> byStart_;
};

/// The queue's `使用`: using unit, two blanks, custodian.
Text holderText(const Text& unit, const Text& custodian);

/// A holding or a real-property item that can be proposed.
struct Candidate {
    /// In the queue's form.
    Text 編號;
    bool isReal = false;
    /// Its three cells in the list of existing items.
    Text listedSerials, listedUnit, listedCustodian;
    /// "00005" for a single unit, else "00005-00009"; the four digits of a real-property item.
    Text 序號;
    std::int64_t 數量 = 1;
    Date 購日;
    /// The current unit value, or the ledger balance.
    Decimal 單價;
    Text 型式;
    int 年限 = 0;
    Text 品名, 單位, 使用;

    /// The serial text of the only thing that can be proposed; blank when there is a choice.
    Text onlySerial() const;
    /// That many serials from `first` on, cut at the holding's end; empty when it lacks `first`.
    SerialRange partFrom(std::int64_t first, std::int64_t quantity) const;
};

/// The land improvements, the buildings or the unreduced holdings of a number, by serial.
std::vector<Candidate> candidatesOf(const Movables& movables, const Text& number);

/// The items of which something is still held and whose name holds the keyword, by number.
std::vector<CatalogueItem> heldItemsNamed(const Movables& movables, const Text& keyword);

/// The name of the number, or else of the first catalogue row that begins with it; blank when there is none.
Text nameUnder(const Movables& movables, const Text& code);

/// What the clerk enters for a candidate.
struct Proposal {
    Text serials;
    std::int64_t quantity = 0;
    Text reason, opinion;
    int kind = Scrapped;
};

/// Saves the proposal, over a queued one whose serial text begins with its own.
void propose(ScrappingQueue& queue, const Candidate& candidate, const Proposal& proposal);

}  // namespace vurevidi::documents
