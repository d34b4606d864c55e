/*
 * Runs a text field for one frame: it takes the focus on a click, applies the typing if it has the
 * focus, and then draws the stored text, so a keystroke shows in the frame it arrives. edit
 * compares the typing buffer with the text stored under the id to find out what happened. Typed
 * and pasted text both pass through tf_filter before they are stored, so the same limits hold for
 * either.
 */
#include "widgets/field.hpp"

#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/overlays.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr double kMargin = 12;
constexpr double kSquarePitch = 12;

// Judges one byte by what was kept before it, which is how an amount keeps a single point: "1.2.3"
// becomes "1.23".
bool keeps(FieldKind kind, char byte, std::string_view kept_so_far) {
    switch (kind) {
    case FieldKind::Amount: return is_one_of(byte, DIGITS) || (byte == '.' && !is_one_of('.', kept_so_far));
    case FieldKind::Word: return is_one_of(byte, ALPHA);
    default: return is_one_of(byte, ALPHA) || is_one_of(byte, DIGITS);
    }
}

bool chord(KeyName key) {
    return u_ctrl() && u_key(key);
}

/// Applies this frame's typing and chords to the focused field.
FieldResult edit(std::string_view id, FieldKind kind) {
    FieldResult result;
    // text_get takes no id, so the buffer has to be taken for this field before it is read.
    tf_take_buffer(id);
    const std::string before = tf_get(id);
    std::string text = text_get();

    if (chord(KeyName::A)) tf_select_all(id);
    // A password is left out, so this chord does not put it on the clipboard.
    if (chord(KeyName::C) && kind != FieldKind::Password && !before.empty()) {
        clip_copy(before, "Text");
        u_eat(KeyName::C);
    }
    if (chord(KeyName::V)) {
        result.pasted = clip_paste();
        u_eat(KeyName::V);
        // One space anywhere holds the paste back from a word field, even a space after a lone
        // word; result.pasted still carries the whole paste.
        if (kind != FieldKind::Word || !is_one_of(' ', result.pasted)) {
            text = tf_selected(id) ? result.pasted : text + result.pasted;
            // Without this, the check below would take the paste for typing after the selection
            // and cut before.size() bytes off its front.
            tf_deselect();
        }
    }
    // With "old" selected, typing x gives "oldx", and erasing three bytes leaves "x". A Backspace
    // gives "ol", of which nothing is left.
    if (tf_selected(id) && text != before) {
        text.erase(0, before.size());  // leaves what was typed after the selection, or nothing after a Backspace
        tf_deselect();
    }
    // Read before the filter runs, since that drops the space.
    result.space = kind == FieldKind::Word && is_one_of(' ', text);

    text = tf_filter(kind, text);
    result.changed = text != before;
    // A rejected character leaves the text as it was but still sits in the buffer, so the text is
    // set again in that case too.
    if (result.changed || text != text_get()) tf_set(id, text);
    result.enter = u_key(KeyName::Enter);
    return result;
}

void draw_text(std::string_view id, Rect box, Colour accent, const FieldOptions& options, bool focused) {
    const std::string& text = tf_get(id);
    const bool hidden = options.kind == FieldKind::Password;
    const bool mono = options.kind == FieldKind::Address || options.kind == FieldKind::Amount;
    const Font font = mono ? Font{F_MONO, 22} : Font{F_UI, 18};

    const Rect area = box.part(kMargin, 2, box.w - 2 * kMargin - options.reserve_right, box.h - 4);
    // A hidden text shows one square for each byte, so a character of two UTF-8 bytes shows as
    // two.
    const double width = hidden ? kSquarePitch * static_cast<double>(text.size()) : nearest(t_w(font, text));
    // A text too long for the box slides left, so that its end and the caret stay in view.
    const Point start{area.x - std::max(0.0, width - area.w + 4), box.y + nearest(box.h / 2)};

    clip_push(area);
    if (focused && tf_selected(id)) fill({start.x, start.y - 11, width, 22}, C_SEL);
    if (text.empty()) {
        t_mid({F_UI, 17}, {area.x, start.y}, options.placeholder, C_TEXT_FAINT);
    } else if (hidden) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            fill({start.x + kSquarePitch * static_cast<double>(i) + 2, start.y - 3, 7, 7}, C_TEXT);
        }
    } else {
        t_mid(font, start, text, C_TEXT_STRONG);
    }
    // The slide's extra 4 pixels make room for this caret: a text 210 wide in an area of 200 moves
    // 14 left, ends at 196, and the caret covers 197 to 199.
    if (focused && u_blink()) fill({start.x + width + 1, start.y - 11, 2, 22}, lift(accent, 0.2));
    clip_pop();
}

}  // namespace

std::string tf_filter(FieldKind kind, std::string_view text) {
    if (kind == FieldKind::Text || kind == FieldKind::Password || kind == FieldKind::Memo) {
        return std::string(utf8_head(text, tf_max(kind)));
    }
    std::string kept;
    // The limit counts the bytes kept, so those dropped on the way do not use up any of it.
    for (std::size_t i = 0; i < text.size() && kept.size() < tf_max(kind); ++i) {
        if (keeps(kind, text[i], kept)) kept += text[i];
    }
    return kind == FieldKind::Word ? str_lower(kept) : kept;
}

FieldResult field(std::string_view id, Rect box, Colour accent, const FieldOptions& options) {
    focus_register(id);
    const bool hovered = u_hover(box);
    // Claimed before the focus is read, so the clicked field takes this frame's typing already.
    if (hovered && u_pressed()) focus_claim(id);
    const bool focused = focus_get() == id;
    FieldResult result = focused ? edit(id, options.kind) : FieldResult{};

    plate(box, C_BG_DEEP, focused ? shade(accent, 0.25) : hovered ? C_LINE : C_LINE_SOFT);
    if (focused) brackets(box, 6, lift(accent, 0.3));
    draw_text(id, box, accent, options, focused);
    return result;
}

FieldResult labeled(std::string_view id, Rect box, std::string_view caption, Colour accent,
                    const FieldOptions& options) {
    // The caption lies above the box, so the caller has to leave room there.
    label(box.at(0, -9), caption, C_TEXT_DIM);
    return field(id, box, accent, options);
}

}  // namespace vesk
