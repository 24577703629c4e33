/*
 * Turns a list of postings into CSV bytes and puts them into the given folder under the given
 * name.
 */
#include "records/accounting_file.h"

#include "common/sheet/text_file.h"

namespace vurevidi::periodic {

void writeAccountingFile(DataRoot& root, const Path& folder, const std::vector<Posting>& postings,
                         const char* fileName) {
    root.files().replace(root.files().resolve(folder, fileName), csvBytes(RowSet::over(postings)));
}

}  // namespace vurevidi::periodic
