/*
 * Keeps the directors' register and their positions in it. Every access goes through board(),
 * which creates the table when it is absent, so even a plain lookup may write. Reads sort by
 * position on the way out, while the changing functions work on rows found by name, inside a
 * transaction that they commit at the end.
 */
#include "foundation/board.h"

#include <algorithm>

#include "records/settings.h"

namespace vurevidi::foundation {
namespace {

/// An installation that lacks the register gets an empty one.
Table<BoardMember>& board(DataRoot& root) {
    // Must precede the read below, which expects the table to be there.
    if (!boardMembers.exists(root)) boardMembers.write(root, {});
    return boardMembers(root);
}

auto named(const Text& name) {
    // Captures a trimmed copy, so the name is trimmed once and the predicate does not depend on
    // the caller's text.
    return [sought = name.trimmed()](const BoardMember& member) { return member.姓名.trimmed() == sought; };
}

/// The row ids by position, stable.
std::vector<RowId> idsInOrder(const Table<BoardMember>& table) {
    // Ids rather than rows are sorted, so that a caller can also update the table through them.
    std::vector<RowId> ids(table.size());
    for (RowId id = 0; id < ids.size(); ++id) ids[id] = id;
    std::ranges::stable_sort(ids, {}, [&](RowId id) { return table[id].inx; });
    return ids;
}

}  // namespace

std::vector<BoardMember> boardInOrder(DataRoot& root) {
    const Table<BoardMember>& table = board(root);
    std::vector<BoardMember> members;
    for (const RowId id : idsInOrder(table)) members.push_back(table[id]);
    return members;
}

int nextBoardPosition(DataRoot& root) {
    int highest = 0;
    // Gaps are not filled: positions 1, 2 and 7 give 8.
    for (const BoardMember& member : board(root)) highest = std::max(highest, member.inx);
    return highest + 1;
}

std::optional<BoardMember> boardMemberNamed(DataRoot& root, const Text& name) {
    const Table<BoardMember>& table = board(root);
    const auto found = table.find(named(name));
    return found ? std::optional(table[*found]) : std::nullopt;
}

void numberInListOrder(DataRoot& root, const std::vector<Text>& names) {
    Table<BoardMember>& table = board(root);
    Transaction transaction(root);
    for (std::size_t position = 0; position < names.size(); ++position) {
        // A name without a row changes nothing, and people who are not listed keep their position.
        // A name listed twice ends with the later number.
        table.updateIf(named(names[position]),
                       [position](BoardMember& member) { member.inx = int(position) + 1; });
    }
    transaction.commit();
}

void saveBoardMember(DataRoot& root, const BoardMember& member) {
    Table<BoardMember>& table = board(root);
    Transaction transaction(root);
    const auto found = table.find(named(member.姓名));
    // A new person first gets an empty row, so one replace serves both cases. The name is the key:
    // a person saved under a changed name gets a new row, and the old row stays.
    table.replace(found ? *found : table.append(BoardMember{}), member);
    transaction.commit();
}

void deleteBoardMember(DataRoot& root, const Text& name) {
    Table<BoardMember>& table = board(root);
    Transaction transaction(root);
    table.removeIf(named(name));
    // Taken after the removal, so the ids fit the shortened table. Positions 1, 3 and 5 without
    // the person at 3 become 1 and 2; the numbering runs even when nobody was removed.
    const std::vector<RowId> ids = idsInOrder(table);
    for (std::size_t position = 0; position < ids.size(); ++position)
        table.update(ids[position], [position](BoardMember& member) { member.inx = int(position) + 1; });
    transaction.commit();
}

Report boardRegister(DataRoot& root) {
    return reportOf(root, "法人_名冊", boardInOrder(root));
}

}  // namespace vurevidi::foundation
