/*
 * Holds one tooltip and one toast in the store until the frame ends and they can be drawn over the
 * widgets that asked for them. u_tip has to be called afresh in each frame, since tip_clear
 * forgets the text when the next one starts, whereas a toast stays until draw_toast finds it
 * expired. The clipboard helpers sit beside them because copying raises a toast.
 */
#include "ui/overlays.hpp"

#include "platform/window.hpp"
#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace key {
constexpr Key<std::string> tip{"tip"};
constexpr Key<double> tip_x{"tip_x"};
constexpr Key<double> tip_y{"tip_y"};
constexpr Key<std::string> toast{"toast"};
constexpr Key<double> toast_t{"toast_t"};
}  // namespace key

namespace {

constexpr Colour kTipFill{0x0C0D10};
constexpr Colour kToastFill{0x0A0C10};
constexpr double kToastSecs = 1.8;
constexpr double kFadeSecs = 0.4;

}  // namespace

void u_tip(Rect box, std::string_view text) {
    // When hovered boxes overlap, the last call in the frame wins.
    if (!u_hover(box)) return;
    st_set(key::tip, std::string(text));
    st_set(key::tip_x, u_mx());
    st_set(key::tip_y, u_my());
}

void tip_clear() {
    st_reset(key::tip);
}

void draw_tip() {
    const std::string& tip = st_get(key::tip);
    if (tip.empty()) return;

    constexpr Font kFont{F_UI, 15};
    const double width = nearest(t_w(kFont, tip)) + 20;
    // Keeps 8 pixels free at the right. The max is applied last, so a tooltip wider than the
    // window still starts at 8.
    const double x = std::max(8.0, std::min(st_get(key::tip_x), get_width() - width - 8));
    const Rect box{x, st_get(key::tip_y) + 20, width, 28};
    plate(box, kTipFill, C_LINE);
    t_mid(kFont, box.at(10, 14), tip, C_TEXT);
}

void toast(std::string_view message) {
    st_set(key::toast, std::string(message));
    st_set(key::toast_t, u_now());
}

bool toast_live() {
    return !st_get(key::toast).empty();
}

void draw_toast() {
    // With the age held at 0, a toast in a screenshot run neither expires nor fades.
    const double age = st_get(key::shot) ? 0 : u_now() - st_get(key::toast_t);
    // Expiring before the drawing keeps the alpha below from going negative.
    if (age > kToastSecs) st_reset(key::toast);
    if (!toast_live()) return;

    constexpr Font kFont{F_UI, 16};
    const std::string& message = st_get(key::toast);
    const double width = nearest(t_w(kFont, message)) + 40;
    // Half the sidebar's width moves the centre to that of the area beside it: in a window 1000
    // wide, a toast of 200 starts at 400 + 112 = 512 and is centred on 612.
    const Rect box{nearest((get_width() - width) / 2) + SIDE_W / 2, get_height() - 64, width, 36};
    // Full strength up to an age of 1.4, then a linear fade: 0.5 at 1.6.
    const double alpha = std::min(1.0, (kToastSecs - age) / kFadeSecs);
    fill_a(box, kToastFill, alpha);
    outline(box, C_GREEN, alpha);
    brackets(box, 6, lift(C_GREEN, 0.3), alpha);
    t_mid(kFont, box.at(20, 18), message, C_TEXT_STRONG);
}

void clip_copy(std::string_view text, std::string_view what) {
    hux_clipboard_set(text);
    toast(concat(what, " copied to clipboard"));
}

// Each line break character becomes a space of its own, so "\r\n" leaves two. Trimming comes last,
// when breaks at the ends have turned into spaces.
std::string clip_paste() {
    std::string text = hux_clipboard_get();
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return std::string(str_trim(text));
}

}  // namespace vesk
