/*
 * Copies the backend's answers into the keyed store, where the later steps of a frame read them.
 */
#include "shell/refresh.hpp"

#include "backend/backend.hpp"
#include "backend/cache.hpp"
#include "screens/section.hpp"
#include "ui/input.hpp"

namespace vesk {
namespace {

constexpr double kRefreshSecs = 0.25;
constexpr std::size_t kHistoryRows = 50;

}  // namespace

void refresh(bool force) {
    st_set(key::d_state, be_state());
    // The state is stored above this exit, so a lock shows without waiting for the interval.
    if (!force && u_now() - st_get(key::d_last) < kRefreshSecs) return;
    st_set(key::d_last, u_now());

    const Result<Summary> summary = be_summary();
    // A failed summary clears the cached one, so old figures do not linger.
    st_set(key::d_summary, summary ? std::optional(*summary) : std::nullopt);
    if (st_get(key::d_state) == WalletState::Unlocked) {
        st_set(key::d_history, be_history(kHistoryRows));
        st_set(key::d_net, be_network());
        st_set(key::d_audit, be_audit());
        // Exported once and then kept until forget_secrets() empties it.
        if (st_get(key::d_bundle).empty()) st_set(key::d_bundle, be_export_bundle());
    }
    // The mining section is fed on every frame instead.
    if (section() != Section::Mining || !st_get(key::d_mining)) st_set(key::d_mining, be_mining());
}

}  // namespace vesk
