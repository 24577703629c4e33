#pragma once

#include "records/stored_table.h"

namespace vurevidi {

/// One person of a foundation's board of directors, known by name (table c1).
struct BoardMember {
    /// The position in the register, from 1.
    int inx = 0;
    /// 董事長, 董事 or 承辦人.
    Text 職別;
    Text 姓名;
    Date 出生;
    /// Native place, present post, education and career, address, telephone, relation to other members.
    Text 籍貫, 現任, 學經歷, 住址, 電話, 關係;
    /// In a situation contrary to article 18 of the private school law.
    bool 有無 = false;

    Fields fields() const;
};

inline constexpr StoredTable<BoardMember> boardMembers{"dbf/c1"};

}  // namespace vurevidi
