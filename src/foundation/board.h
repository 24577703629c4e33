#pragma once

#include <vector>

#include "common/report/report.h"
#include "records/board.h"

/// The register of the foundation's board of directors. A person is known by the name alone: the stored name
/// and the sought one, both trimmed, are equal exactly.
namespace vurevidi::foundation {

/// By position; rows of one position in the order in which they were added.
std::vector<BoardMember> boardInOrder(DataRoot& root);
/// The position after the last; 1 for an empty register.
int nextBoardPosition(DataRoot& root);
/// Nothing when nobody has that name.
std::optional<BoardMember> boardMemberNamed(DataRoot& root, const Text& name);

/// Stores the order in which the clerk lists the names: the person named i-th gets position i, from 1.
void numberInListOrder(DataRoot& root, const std::vector<Text>& names);
/// Writes every field of the person over the row of that name, or adds a row when there is none.
void saveBoardMember(DataRoot& root, const BoardMember& member);
/// Removes the person of that name, if any, and numbers the others from 1 in their order.
void deleteBoardMember(DataRoot& root, const Text& name);

/// The register for the layout 法人_名冊, beside the settings that hold the board's approval and term.
Report boardRegister(DataRoot& root);

}  // namespace vurevidi::foundation
