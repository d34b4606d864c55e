// The state of a payment, from compose to broadcast. It survives a visit to another section, but not a lock.
#pragma once

#include <optional>
#include <string_view>

#include "backend/records.hpp"
#include "platform/store.hpp"

namespace vesk {

enum class SendPhase { Compose, Review, Authorize, Progress };

inline constexpr std::string_view kRecipientField = "send_to";
inline constexpr std::string_view kAmountField = "send_amt";
inline constexpr std::string_view kMemoField = "send_memo";
inline constexpr std::string_view kSendPasswordField = "send_pw";

namespace key {
/// What the last prepare or confirm was refused with.
inline constexpr Key<std::string> send_err{"send_err"};
/// For the recipient's text as compose last drew it; empty while that text is.
inline constexpr Key<std::optional<LookupResult>> send_lookup{"send_lookup"};
/// The payment under way. There is one in every phase but compose.
inline constexpr Key<std::optional<Prepared>> send_p{"send_p"};
}  // namespace key

SendPhase send_phase();
/// Also clears the error line and hands the focus to the phase's first field.
void send_go(SendPhase phase);
/// Back to an empty compose phase.
void send_reset();

/// The lookup, if it has verified the very text that is in the recipient field.
std::optional<LookupVerified> send_verified();
/// The section has something to follow: a lookup, or a payment past compose.
bool send_is_live();

/// The wallet built the payment.
void send_prepared(const Prepared& payment);
/// The wallet accepted the password.
void send_signed();
/// That was only a moment ago: a press now is the second half of a double press.
bool send_just_signed();
/// The wallet refused to sign: says why, and selects the password for retyping.
void send_rejected(const std::string& message);

}  // namespace vesk
