#include "shell/shell.hpp"

#include "platform/window.hpp"
#include "screens/section.hpp"
#include "screens/sections/about.hpp"
#include "screens/sections/mining.hpp"
#include "screens/sections/network.hpp"
#include "screens/sections/receive.hpp"
#include "screens/sections/security.hpp"
#include "screens/wallet/send.hpp"
#include "screens/wallet/wallet.hpp"
#include "shell/locking.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"

namespace vesk {
namespace {

/// By `Section`.
constexpr std::array kScreens{wallet_draw,  send_draw,     receive_draw, mining_draw,
                              network_draw, security_draw, about_draw};
static_assert(kScreens.size() == SECTIONS.size());

/// True when the user asks to lock.
bool shortcuts() {
    if (!u_ctrl()) return false;
    for (int i = 0; i < static_cast<int>(SECTIONS.size()); ++i) {
        if (u_key(digit_key(i + 1))) set_section(static_cast<Section>(i));
    }
    return u_key(KeyName::L);
}

}  // namespace

void shell_draw() {
    if (shortcuts()) return ui_lock();
    sidebar();
    if (status_strip()) return ui_lock();

    const Rect rest{SIDE_W, TOP_H, get_width() - SIDE_W, get_height() - TOP_H};
    const Rect padded = rest.inset(PAD);
    clip_push(rest.part(1, 1, rest.w - 1, rest.h - 1));  // clear of the two rules
    // A section that no row stands for leaves the content empty rather than ending the program.
    if (const auto index = static_cast<std::size_t>(section()); index < kScreens.size()) {
        kScreens[index](padded.row(8, padded.h - 8));
    }
    clip_pop();
}

}  // namespace vesk
