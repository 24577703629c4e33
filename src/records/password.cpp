/*
 * Checks and stores the system password kept in the settings. An entry is compared with an
 * Argon2id hash, or with clear text that is then replaced by its hash through `storePassword`.
 * Both sides are trimmed before hashing or comparing.
 */
#include "records/password.h"

#include <sodium.h>

#include <array>

#include "records/settings.h"

namespace vurevidi {
namespace {

void startSodium() {
    // A repeated call is harmless: `sodium_init` returns 1 when the library already runs, and only
    // a negative result is a failure.
    if (sodium_init() < 0) throw Error("無法啟動密碼功能。");
}

/// Longer than any password that could be typed, so no clear one is taken for a hash.
bool isHash(const Text& stored) {
    return stored.bytes().starts_with(crypto_pwhash_argon2id_STRPREFIX "v=");
}

Text hashOf(const Text& password) {
    startSodium();
    std::array<char, crypto_pwhash_argon2id_STRBYTES> hash{};
    if (crypto_pwhash_argon2id_str(hash.data(), password.bytes().data(), password.size(),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0) {
        throw Error("記憶體不足，無法儲存密碼。");
    }
    return Text::fromBytes(hash.data());
}

bool matchesHash(const Text& password, const Text& hash) {
    startSodium();
    // Each hash has its own salt, so two hashes of one password differ; the check takes salt and
    // cost from the stored text.
    return crypto_pwhash_argon2id_str_verify(hash.bytes().c_str(), password.bytes().data(),
                                             password.size()) == 0;
}

}  // namespace

bool hasPassword(DataRoot& root) {
    return !settings(root).pass.isBlank();
}

bool acceptsPassword(DataRoot& root, const Text& entry) {
    const Text stored = settings(root).pass.trimmed();
    if (stored.isBlank()) return true;
    if (isHash(stored)) return matchesHash(entry.trimmed(), stored);
    if (entry.trimmed() != stored) return false;
    storePassword(root, entry);
    return true;
}

void storePassword(DataRoot& root, const Text& password) {
    // Hashing comes before the transaction, so a lack of memory throws before anything is changed.
    const Text hash = password.isBlank() ? Text() : hashOf(password.trimmed());
    Transaction transaction(root);
    // The column is widened first, because a hash needs far more room than a short clear password.
    root.change(settingsTable.path, [](Dbf& table) { table.widen(namedFields<Settings>({"pass"})); });
    updateSettings(root, [&](Settings& settings) { settings.pass = hash; });
    transaction.commit();
}

}  // namespace vurevidi
