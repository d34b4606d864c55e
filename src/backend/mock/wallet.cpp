// The demo's clock, chain and wallet.

#include <algorithm>

#include "backend/mock/mock.hpp"
#include "backend/mock/state.hpp"
#include "platform/clock.hpp"

namespace vesk {
namespace {

// Both are seconds since `mock_init`. `mock_summary` reports syncing from the first and synced
// from the second.
constexpr double kConnectedAt = 6;
constexpr double kSyncedAt = 16;

Phrase demo_phrase() {
    return {MOCK_WORDS.begin(), MOCK_WORDS.end()};
}

// Newest first, as the history key requires. The amounts must agree with `kMockFunds`: 50 mined
// and 25 received less 7 sent leave 68 coins, and `mock_balance` takes off the fee. The
// confirmations stay 0 here because `mock_history` works them out.
std::vector<TxRecord> first_transactions() {
    const double now = now_unix();
    return {
        {mock_hash(3), Direction::Out, 7 * MOCK_COIN, kMockFirstFee, 1236, 0, now - 700, std::string(MOCK_PAYEE), "",
         true},
        {mock_hash(2), Direction::In, 25 * MOCK_COIN, 0, 1201, 0, now - 4900, "", "order #12", false},
        {mock_hash(1), Direction::Mined, 50 * MOCK_COIN, 0, 1180, 0, now - 7400, "", "", false},
    };
}

Result<> set_password(std::string_view password) {
    // Counts bytes, not characters. A refused password leaves the stored one as it was.
    if (password.size() < MIN_PASSWORD_BYTES) return bad(SHORT_PASSWORD);
    st_set(key::mk_pw, std::string(password));
    return ok();
}

Result<> open_new_wallet(std::string_view password) {
    Result<> accepted = set_password(password);
    if (accepted) st_set(key::mk_state, WalletState::Unlocked);
    return accepted;
}

}  // namespace

// Must run before the clock, chain or walk is read, as they all start from what it stores. It
// leaves the wallet state alone, which is `NoWallet` by default.
void mock_init() {
    st_set(key::mk_t0, time_now());
    st_set(key::mk_walk, {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978, 0});
    st_set(key::mk_history, first_transactions());
}

double mock_elapsed() {
    return time_now() - st_get(key::mk_t0);
}

std::int64_t mock_height() {
    // The cast drops the fraction, so the tip rises by one after each full `TARGET_BLOCK_SECS`. It
    // starts above 1236, the highest block among the first transactions.
    return 1242 + static_cast<std::int64_t>(mock_elapsed() / TARGET_BLOCK_SECS);
}

// Runs a multiplicative generator from a start derived from the seed and takes one byte per step.
// Seed 1 starts at 112,648; the first step gives 1,142,664,314, whose bits 8 to 15 make the byte
// 0xAC.
std::string mock_hash(std::int64_t seed) {
    constexpr std::int64_t kModulus = 2'147'483'647;
    std::int64_t state = (seed * 7919 + 104'729) % kModulus;
    std::string bytes(32, '\0');
    for (char& byte : bytes) {
        // The state stays below 2^31, so the product fits easily in 64 bits. The modulus is prime,
        // so a state that is not zero never becomes zero.
        state = state * 48'271 % kModulus;
        byte = static_cast<char>(state >> 8);
    }
    return to_hex(bytes);
}

WalletState mock_state() {
    return st_get(key::mk_state);
}

Result<Phrase> mock_create(std::string_view password) {
    // The error is wrapped again because the two `Result` types differ. The phrase is handed out
    // only once the password is accepted.
    if (const Result<> opened = open_new_wallet(password); !opened) return bad(opened.message());
    return ok(demo_phrase());
}

Result<> mock_restore(std::string_view phrase, std::string_view password) {
    // Only the number of words is checked, so any phrase of the right length opens the same demo
    // wallet. A wrong count is reported before a short password.
    if (str_words(str_trim(phrase)).size() != PHRASE_WORDS) return bad(WRONG_WORD_COUNT);
    return open_new_wallet(password);
}

Result<> mock_unlock(std::string_view password) {
    // Comes first, since no password has been set while there is no wallet.
    if (mock_state() == WalletState::NoWallet) return bad(NO_WALLET);
    if (password != st_get(key::mk_pw)) return bad(WRONG_PASSWORD);
    st_set(key::mk_state, WalletState::Unlocked);
    return ok();
}

void mock_lock() {
    // Without a wallet the state must stay `NoWallet`, or the demo would ask for a password nobody
    // chose.
    if (mock_state() == WalletState::Unlocked) st_set(key::mk_state, WalletState::Locked);
}

Result<Phrase> mock_reveal(std::string_view password) {
    if (password != st_get(key::mk_pw)) return bad(WRONG_PASSWORD);
    return ok(demo_phrase());
}

Result<> mock_change_password(std::string_view old_password, std::string_view new_password) {
    if (old_password != st_get(key::mk_pw)) return bad(WRONG_PASSWORD);
    return set_password(new_password);
}

Result<Summary> mock_summary() {
    if (mock_state() != WalletState::Unlocked) return bad("locked");

    Summary summary{.unlocked = mock_balance(),
                    .pending = 2 * MOCK_COIN,
                    .short_address = std::string(MOCK_ADDR),
                    .address_hash = mock_hash(42),
                    .sync_target = mock_height(),
                    .network_name = std::string(NET_NAME)};
    // Syncing climbs 34 blocks a second from 900: at 11 seconds it is 900 + 5 * 34 = 1070. It
    // reaches at most 1239, below the tip, before the synced state takes the tip itself.
    if (const double elapsed = mock_elapsed(); elapsed >= kSyncedAt) {
        summary.sync_kind = SyncKind::Synced;
        summary.sync_height = summary.sync_target;
    } else if (elapsed >= kConnectedAt) {
        summary.sync_kind = SyncKind::Syncing;
        summary.sync_height = 900 + static_cast<std::int64_t>((elapsed - kConnectedAt) * 34);
    }
    return ok(std::move(summary));
}

std::vector<TxRecord> mock_history(std::size_t limit) {
    std::vector<TxRecord> history = st_get(key::mk_history);
    // Without the minimum, a limit above the size would pad the list with blank records.
    history.resize(std::min(limit, history.size()));
    const std::int64_t tip = mock_height();
    // The block that holds the transaction counts as the first confirmation: height 1236 under tip
    // 1242 gives 7. Only the copy is changed.
    for (TxRecord& tx : history) tx.confirmations = tx.height == kInMempool ? 0 : tip - tx.height + 1;
    return history;
}

std::string mock_export_bundle() {
    if (mock_state() != WalletState::Unlocked) return "";
    std::string bundle = "vskkey1";
    for (int i = 0; i < 40; ++i) bundle += "Qm9yZWFs4xT7kZp2Wd8Lh3Vn6Ys1Cf5Ej0u";
    return bundle;
}

}  // namespace vesk
