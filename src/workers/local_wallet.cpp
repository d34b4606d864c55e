/*
 * Creates, restores, opens and re-encrypts a wallet whose only lasting state is one encrypted
 * file. Creating and restoring both end in `adopt`, which writes the file; the calls that need the
 * seed later read it back through `read_seed`. In memory there is only the identity derived from
 * the seed, and whether it is set is what tells unlocked from locked.
 */
#include "workers/local_wallet.hpp"

#include "core/text.hpp"
#include "platform/files.hpp"
#include "platform/shake.hpp"
#include "workers/mnemonic.hpp"

namespace vesk {
namespace {

constexpr std::string_view kWalletExists = "This computer already has a wallet in that folder.";
/// Larger than a wallet file, so that one of the wrong length is called damaged and not unreadable.
constexpr std::size_t kReadLimit = std::size_t{1} << 20;

Bad not_saved(std::error_code error) {
    return bad(concat("The wallet file couldn't be saved: ", error.message(), "."));
}

}  // namespace

Identity identity_from_seed(std::string_view seed) {
    // Five bits of the hash to a character, from an alphabet without look-alikes.
    constexpr std::string_view kAlphabet = "023456789acdefghjklmnpqrstuvwxyz";
    std::string address = "vsk1offline";
    // The mask keeps five bits, 0 to 31, even where `char` is signed and the byte is negative.
    // With 11 characters of prefix and 32 from the hash, an address has 43.
    for (const char byte : shake256(concat("VW1/offline/address", seed), 32)) address += kAlphabet[byte & 31];
    return {address, to_hex(shake256(concat("VW1/offline/hash", address), 32))};
}

LocalWallet::LocalWallet(const std::string& data_dir, KdfSettings kdf)
    : data_dir_(data_dir), path_(data_dir + "/local.wallet"), kdf_(kdf) {
    // Each is a whole copy of the seed, under a password that the user may since have retired.
    remove_drafts(data_dir_);
}

bool LocalWallet::exists() const {
    return !file_is_absent(path_);
}

Result<Phrase> LocalWallet::create(std::string_view password) {
    const std::string seed = random_bytes(kSeedBytes);
    // The words are returned only once the seed is in the file, so nobody writes down a phrase for
    // a wallet that was not saved.
    if (const Result<> adopted = adopt(seed, password); !adopted) return bad(adopted.message());
    return ok(phrase_from_seed(seed));
}

Result<> LocalWallet::restore(std::string_view phrase, std::string_view password) {
    const auto seed = seed_from_phrase(phrase);
    return seed ? adopt(*seed, password) : bad(seed.message());
}

Result<> LocalWallet::unlock(std::string_view password) {
    // This takes whatever wallet the file holds, without comparing it to the current identity.
    // That is how unlocking again gets past the refusal in `read_own_seed`. On failure the
    // identity stays as it was.
    const auto seed = read_seed(password);
    if (!seed) return bad(seed.message());
    identity_ = identity_from_seed(*seed);
    return ok();
}

Result<Phrase> LocalWallet::reveal(std::string_view password) const {
    const auto seed = read_own_seed(password);
    if (!seed) return bad(seed.message());
    return ok(phrase_from_seed(*seed));
}

Result<> LocalWallet::change_password(std::string_view old_password, std::string_view new_password) const {
    // The old password is proved before the new one is measured, so a wrong old password is what
    // gets reported when both are bad. The seed stays the same, hence so does the identity, and
    // the method can be const.
    const auto seed = read_own_seed(old_password);
    if (!seed) return bad(seed.message());
    if (new_password.size() < MIN_PASSWORD_BYTES) return bad(SHORT_PASSWORD);
    const auto file = seal_seed(*seed, new_password, kdf_);
    if (!file) return bad(file.message());

    const std::error_code error = file_write(path_, *file, {.owner_only = true});
    if (!error) return ok();
    // A failed write may still have put the new bytes in place. Each sealing draws a fresh salt
    // and nonce, so an equal file can only be the one just written: the new password then opens
    // it, but the old file could come back after a crash.
    if (const auto now = file_read(path_, kReadLimit); now && *now == *file) {
        return bad("The disk didn't confirm the change. Keep both passwords.");
    }
    return not_saved(error);
}

Result<std::string> LocalWallet::read_seed(std::string_view password) const {
    // Asked first, so that a missing file is reported as no wallet and not as a read error.
    if (!exists()) return bad(NO_WALLET);
    const auto file = file_read(path_, kReadLimit);
    if (!file) return bad(concat("The wallet file couldn't be read: ", file.message(), "."));
    return unseal_seed(*file, password);
}

Result<std::string> LocalWallet::read_own_seed(std::string_view password) const {
    // While locked there is no identity to compare with, and the password alone decides. A failed
    // read passes through with its own message.
    Result<std::string> seed = read_seed(password);
    // Words that belong to another address would be a worthless backup of the one on the screen.
    if (seed && identity_ && identity_->address != identity_from_seed(*seed).address) {
        return bad("The wallet file was replaced. Lock and unlock again.");
    }
    return seed;
}

Result<> LocalWallet::adopt(std::string_view seed, std::string_view password) {
    // Checked before anything touches the disk. The limit counts bytes, so one accented letter in
    // UTF-8 counts as two.
    if (password.size() < MIN_PASSWORD_BYTES) return bad(SHORT_PASSWORD);
    if (!make_dir(data_dir_)) return bad("The wallet's folder couldn't be created.");
    const auto file = seal_seed(seed, password, kdf_);
    if (!file) return bad(file.message());

    // The write itself refuses to replace a file, so there is no gap between a check and the write
    // in which another wallet could appear and be lost.
    const std::error_code error = file_write(path_, *file, {.keep_existing = true, .owner_only = true});
    if (error) return error == std::errc::file_exists ? bad(kWalletExists) : not_saved(error);
    // Set last: any failure above leaves the wallet locked or unlocked as it was.
    identity_ = identity_from_seed(seed);
    return ok();
}

}  // namespace vesk
