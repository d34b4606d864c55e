// The first-run screen: create a wallet (password, words, backup check) or restore one from its words.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/wallet.hpp"

namespace vesk {

enum class OnboardStep { Choose, Password, Words, Verify, Restore };

/// The positions, from 0 and ascending, of the words that the backup check asks for.
using AskedWords = std::array<std::size_t, 3>;
/// Asked for until others are drawn.
inline constexpr AskedWords kUsualAskedWords{2, 11, 19};

inline constexpr std::string_view kNewPasswordField = "ob_pw";
std::string answer_field(std::size_t index);
std::string restore_field(std::size_t index);

void onboard_draw();

/// A new wallet's backup check is not finished, so this screen stays up whatever the wallet's state.
bool onboard_in_progress();

OnboardStep ob_step();
/// The only way from step to step: it also clears the error line and hands the focus on.
void ob_go(OnboardStep step);
/// Leaves the form, unless a backup check is under way. Answers the refusal that it had no chance to show, if any.
std::string ob_abandon();

/// A wallet was created: shows its words, and draws the three to ask for.
void ob_created(const Phrase& words);
/// Three different positions that follow from a reading of the clock.
AskedWords ob_draw_positions(double clock);
void ob_set_asked(AskedWords positions);

}  // namespace vesk
