// The seven sections of the unlocked wallet, and which of them is shown.
#pragma once

#include <array>
#include <string_view>

#include "core/colour.hpp"

namespace vesk {

enum class Section { Wallet, Send, Receive, Mining, Network, Security, About };

// By `Section`.
inline constexpr std::array<std::string_view, 7> SECTIONS{"WALLET",  "SEND",     "RECEIVE", "MINING",
                                                          "NETWORK", "SECURITY", "ABOUT"};
inline constexpr std::array<std::string_view, SECTIONS.size()> SECTION_CAPS{
    "Balance & activity",          "Pay a verified address",      "Your address & key bundle", "Background miner",
    "Peers, chain & supply audit", "Phrase, password, auto-lock", "Standards & limitations"};

/// It survives locking.
Section section();
/// Changing the section hands the focus to the new one's first field.
void set_section(Section wanted);
Colour section_color(Section which);

}  // namespace vesk
