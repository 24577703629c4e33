#pragma once

#include "common/table/data_root.h"

/// The system password. Blanks around it never count; letter case does.
namespace vurevidi {

bool hasPassword(DataRoot& root);

/// While no password is set, every entry is accepted. A password that an earlier installation stored in the
/// clear is replaced by its hash the first time it is entered.
bool acceptsPassword(DataRoot& root, const Text& entry);

/// Stores its Argon2id hash, with a fresh salt. A blank password sets none.
void storePassword(DataRoot& root, const Text& password);

}  // namespace vurevidi
