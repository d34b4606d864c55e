/*
 * Lays out the strip above the content from left to right. A field draws its caption and value at
 * the x it is given, and all but the last return their width, which divider() turns into the start
 * of the next. Widths come from the measured text, so a longer name or height pushes the later
 * fields along. The figures come from the cached summary and network status, either of which can
 * be absent, and the Lock button's answer goes back to shell_draw(), which does the locking.
 */
#include "backend/cache.hpp"
#include "platform/window.hpp"
#include "shell/shell.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/overlays.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr double kBaseline = 43;
constexpr Font kValueFont{F_UI, 18};

// Each field starts at `x` and answers its width.

double caption(double x, std::string_view text) {
    return label({x, 22}, text, C_TEXT_FAINT);
}

double network_field(double x, const Summary& summary) {
    const double caption_width = caption(x, "Network");
    return nearest(std::max(caption_width, t_text(kValueFont, {x, kBaseline}, summary.network_name, C_TEXT_STRONG)));
}

double sync_texts(double x, std::string_view word, std::string_view number = "") {
    // The 14 leaves room for the dot that sync_field() draws at x + 4.
    const double width = 14 + nearest(t_text(kValueFont, {x + 14, kBaseline}, word, C_TEXT_STRONG));
    if (number.empty()) return width;
    return width + 8 + nearest(t_text({F_MONO, 20}, {x + width + 8, kBaseline}, number, C_TEXT_DIM));
}

double syncing_texts(double x, std::int64_t height, std::int64_t target) {
    // Drawing the text yields its width, so the bar beneath is exactly as long as the text.
    const Rect bar{x, 49, sync_texts(x, "Syncing", concat(num_str(height), "/", num_str(target))), 2};
    // A target of 0 counts as nothing done, which avoids a division by zero, and a height beyond
    // the target stops at a full bar. At 300 of 400, a bar 142 wide is filled for 106.
    const double done = target > 0 ? std::min(1.0, static_cast<double>(height) / static_cast<double>(target)) : 0;
    fill(bar, C_LINE_SOFT);
    fill(bar.with_width(std::floor(bar.w * done)), C_YELLOW);
    return bar.w;
}

double sync_field(double x, const Summary& summary) {
    constexpr double kDotRadius = 3.5;
    const Point dot{x + 4, 38};
    caption(x, "Sync");
    switch (summary.sync_kind) {
    case SyncKind::Synced:
        disc(dot, kDotRadius, C_GREEN);
        glow(dot, 7, C_GREEN, 0.3);
        return sync_texts(x, "Synced", "#" + num_str(summary.sync_height));
    case SyncKind::Syncing:
        disc(dot, kDotRadius, C_YELLOW);
        return syncing_texts(x, summary.sync_height, summary.sync_target);
    default:
        // The opacity swings between 0.4 and 1, about once a second.
        disc(dot, kDotRadius, C_ORANGE, 0.4 + 0.6 * std::abs(std::sin(3 * u_now())));
        return sync_texts(x, "Connecting…");
    }
}

double peers_field(double x, std::size_t count) {
    caption(x, "Peers");
    for (unsigned bar = 0; bar < 4; ++bar) {
        // The bars are 4, 7, 10 and 13 high. Three peers light the first three, and four or more
        // light them all.
        const double height = 4 + 3 * bar;
        fill({x + 5 * bar, kBaseline - height, 3, height}, bar < count ? C_BLUE : C_LINE_SOFT);
    }
    return 26 + std::max(10.0, nearest(t_text({F_MONO, 22}, {x + 26, kBaseline}, num_str(count), C_TEXT_STRONG)));
}

void route_field(double x, const std::optional<NetStatus>& net) {
    caption(x, "Route");
    icon_draw(Icon::Lock, {x, 37}, net && net->over_tor() ? C_VIOLET : C_GREEN);
    t_text(kValueFont, {x + 24, kBaseline}, net ? substr(net->route, 0, net->route.find(' ')) : "-", C_TEXT_STRONG);
}

/// Answers where the next field starts.
double divider(double end) {
    vline({end + 20, 12}, 32, C_LINE_SOFT);
    // The rule stands in the middle of the gap: a field ending at 300 puts it at 320 and the next
    // field at 340.
    return end + 40;
}

}  // namespace

bool status_strip() {
    // Starts one pixel past SIDE_W, so the fill does not cover the sidebar's edge line.
    const Rect strip{SIDE_W + 1, 0, get_width() - SIDE_W - 1, TOP_H};
    fill(strip, C_BG);
    hline(strip.at(0, strip.h), strip.w, C_LINE_SOFT);

    // Until there is a summary, an empty one shows no name and "Connecting…".
    const Summary summary = d_summary().value_or(Summary{});
    const auto& net = d_net();
    double x = strip.x + PAD;
    x = divider(x + network_field(x, summary));
    x = divider(x + sync_field(x, summary));
    x = divider(x + peers_field(x, net ? net->peers.size() : 0));
    route_field(x, net);

    const Rect lock{strip.right() - PAD - 104, 10, 104, 36};
    u_tip(lock, "Lock the wallet now (Ctrl+L)");
    return button(lock, "Lock", C_VIOLET, {.icon = Icon::Lock});
}

}  // namespace vesk
