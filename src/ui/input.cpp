/*
 * Copies pointer, wheel and key state from the platform into the store, where the queries read it
 * for the rest of the frame. u_begin must run before the widgets: it takes the snapshot, polls the
 * edit buffer and clears the focus list, the tooltip and the clip stack. The clip stack serves
 * both drawing and u_hover, so what is clipped away cannot be hovered.
 */
#include "ui/input.hpp"

#include <vector>

#include "platform/canvas.hpp"
#include "ui/focus.hpp"
#include "ui/overlays.hpp"
#include "ui/text_store.hpp"

namespace vesk {
namespace key {
constexpr Key<double> now{"now"};
constexpr Key<double> mx{"mx"};
constexpr Key<double> my{"my"};
constexpr Key<bool> mp{"mp"};
constexpr Key<bool> md{"md"};
constexpr Key<double> scroll{"scroll"};
constexpr Key<bool> ctrl{"ctrl"};
constexpr Key<bool> shift{"shift"};
constexpr KeyFamily<bool> k{"k_"};
/// Each entry is already the intersection of all pushed so far.
constexpr Key<std::vector<Rect>> clip_stack{"clip_stack"};
}  // namespace key

namespace {

constexpr double kPixelsPerWheelUnit = 40;

// The enum value is the index into KEY_NAMES, so both must keep the same order.
FamilyKey<bool> press_of(KeyName name) {
    return key::k[KEY_NAMES[static_cast<std::size_t>(name)]];
}

Point pointer() {
    return {u_mx(), u_my()};
}

/// True when the pointer did anything.
bool snapshot_pointer(bool live) {
    const Point at = live ? mouse_position() : kPointerAway;
    const bool down = live && mouse_down();
    const double wheel = live ? mouse_scroll() : 0;
    // The store still holds the last frame's position here, so this must come before mx and my are
    // set.
    const bool moved = at != pointer();

    // A press is the change from up to down, so md may be overwritten only afterwards. A held
    // button gives a single press.
    st_set(key::mp, down && !u_down());
    st_set(key::md, down);
    st_set(key::mx, at.x);
    st_set(key::my, at.y);
    st_set(key::scroll, wheel);
    // Releasing the button ends a drag here, even if the widget that held it is no longer drawn.
    if (!down) st_reset(key::active);
    return moved || down || wheel != 0;
}

/// True when a key was pressed.
bool snapshot_keys(bool live) {
    st_set(key::ctrl, key_down(HeldKey::Ctrl));
    st_set(key::shift, key_down(HeldKey::Shift));
    // Backspace counts as input for as long as it is held. Ctrl and Shift are stored but do not
    // count on their own.
    bool any = live && key_down(HeldKey::Backspace);
    for (std::size_t i = 0; i < KEY_NAMES.size(); ++i) {
        const auto name = static_cast<KeyName>(i);
        const bool pressed = live && key_pressed(name);
        // Written for every key, pressed or not, which clears the last frame's presses.
        st_set(press_of(name), pressed);
        any = any || pressed;
    }
    return any;
}

}  // namespace

bool u_begin(double now) {
    const bool live = !st_get(key::shot);
    // The quiet frames after an event count as input too: they must be drawn for its effect to show.
    const bool settling = input_advance() && live;
    // Each result gets its own variable, because a chain of || would stop at the first true one
    // and leave the later snapshots stale.
    const bool pointed = snapshot_pointer(live);
    const bool keyed = snapshot_keys(live);
    const bool typed = tf_poll();

    st_set(key::now, now);
    focus_begin_frame();
    tip_clear();
    clip_reset();

    const bool has_input = settling || pointed || keyed || typed;
    if (has_input) st_set(key::activity_t, now);
    return has_input;
}

double u_now() {
    return st_get(key::now);
}

double u_mx() {
    return st_get(key::mx);
}

double u_my() {
    return st_get(key::my);
}

bool u_pressed() {
    return st_get(key::mp);
}

bool u_down() {
    return st_get(key::md);
}

bool u_ctrl() {
    return st_get(key::ctrl);
}

bool u_shift() {
    return st_get(key::shift);
}

bool u_key(KeyName name) {
    return st_get(press_of(name));
}

void u_eat(KeyName name) {
    st_set(press_of(name), false);
}

// A drag blocks hovering for every box, including that of the widget that holds the mouse.
bool u_hover(Rect box) {
    const Point at = pointer();
    if (!in_rect(at, box) || !st_get(key::active).empty()) return false;
    const auto& clips = st_get(key::clip_stack);
    return clips.empty() || in_rect(at, clips.back());
}

// A wheel reading of 1 gives -40 pixels. Neither the clip nor a drag is considered here.
double u_scroll_in(Rect box) {
    return in_rect(pointer(), box) ? nearest(-st_get(key::scroll) * kPixelsPerWheelUnit) : 0;
}

bool u_blink() {
    // There are 1.8 blinks to a second, with the caret shown for the first 0.6 of each: at 0.5
    // seconds the phase is 0.9 and it is hidden.
    const double blinks = u_now() * 1.8;
    return st_get(key::shot) || blinks - std::floor(blinks) < 0.6;
}

void clip_push(Rect box) {
    auto& clips = st_edit(key::clip_stack);
    clips.push_back(clips.empty() ? box : box.intersection(clips.back()));
    px_clip(clips.back());
}

void clip_pop() {
    auto& clips = st_edit(key::clip_stack);
    // A pop too many leaves the stack empty and drawing unclipped.
    if (!clips.empty()) clips.pop_back();
    clips.empty() ? px_unclip() : px_clip(clips.back());
}

void clip_reset() {
    st_edit(key::clip_stack).clear();
    px_unclip();
}

}  // namespace vesk
