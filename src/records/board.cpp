/*
 * Lists the columns of a board member's row with the widths they are stored in.
 */
#include "records/board.h"

namespace vurevidi {

Fields BoardMember::fields() const {
    return {FIELD(inx, 3),   FIELD(職別, 6),  FIELD(姓名, 10),   FIELD(出生),
            FIELD(籍貫, 14), FIELD(現任, 10), FIELD(學經歷, 40), FIELD(住址, 40),
            FIELD(電話, 14), FIELD(關係, 16), FIELD(有無, 1)};
}

}  // namespace vurevidi
