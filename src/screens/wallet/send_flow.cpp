/*
 * Holds a payment's state in the shared stores and moves it from phase to phase. Each change of
 * phase goes through enter, which also drops the last error, so a message doesn't follow the user
 * into another phase. The prepared payment is stored before review opens, and a reset clears the
 * fields, the lookup and the payment together.
 */
#include "screens/wallet/send_flow.hpp"

#include "platform/clock.hpp"
#include "ui/focus.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace key {
constexpr Key<SendPhase> send_phase{"send_phase", SendPhase::Compose};
constexpr Key<double> send_signed_t{"send_signed_t"};
}  // namespace key

namespace {

void enter(SendPhase phase) {
    st_set(key::send_phase, phase);
    st_reset(key::send_err);
}

template <class Kind>
const Kind* lookup_as() {
    const auto& lookup = st_get(key::send_lookup);
    return lookup ? std::get_if<Kind>(&*lookup) : nullptr;
}

}  // namespace

SendPhase send_phase() {
    return st_get(key::send_phase);
}

void send_go(SendPhase phase) {
    enter(phase);
    focus_next_frame();
}

void send_reset() {
    for (const std::string_view id : {kRecipientField, kAmountField, kMemoField, kSendPasswordField}) tf_clear(id);
    enter(SendPhase::Compose);
    st_reset(key::send_lookup);
    st_reset(key::send_p);
}

std::optional<LookupVerified> send_verified() {
    const auto* verified = lookup_as<LookupVerified>();
    // The stored lookup can be older than the text, since only drawing the compose phase renews
    // it. Comparing the addresses keeps an answer for one recipient from vouching for another.
    if (verified == nullptr || verified->address != tf_get(kRecipientField)) return std::nullopt;
    return *verified;
}

bool send_is_live() {
    return send_phase() != SendPhase::Compose || lookup_as<LookupPending>() != nullptr;
}

void send_prepared(const Prepared& payment) {
    // Stored before the phase changes, since send_draw would otherwise hand review an empty
    // payment.
    st_set(key::send_p, payment);
    send_go(SendPhase::Review);
}

void send_signed() {
    tf_clear(kSendPasswordField);
    // Uses enter and not send_go, so the focus is not handed on.
    enter(SendPhase::Progress);
    st_set(key::send_signed_t, time_now());  // not the frame's time, which is from before the wait for the wallet
}

bool send_just_signed() {
    constexpr double kDoublePressSecs = 0.5;
    return time_now() - st_get(key::send_signed_t) < kDoublePressSecs;
}

void send_rejected(const std::string& message) {
    // The phase is left alone, so the password can be retyped for the same payment.
    st_set(key::send_err, message);
    tf_select_all(kSendPasswordField);
}

}  // namespace vesk
