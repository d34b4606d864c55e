#include "platform/input.hpp"

#include <algorithm>
#include <bitset>
#include <list>
#include <optional>

#include "core/text.hpp"
#include "platform/wipe.hpp"

namespace vesk {
namespace {

/// After a key or a click, one frame draws the new page and gives out the focus, and one more hands the edit buffer
/// to the focused field. Only then can typing land.
constexpr int kSettleFrames = 2;

struct Event {
    enum class Kind { Key, Character, Backspace, Press, Release };

    Kind kind;
    KeyName key{};
    Modifiers modifiers{};
    std::string character{};
    Point at{};
    bool during_hold = false;

    /// Letters and digits are commands only with Ctrl; alone they are part of the typing.
    bool is_typing() const {
        if (kind != Kind::Key) return kind == Kind::Character || kind == Kind::Backspace;
        return !modifiers.ctrl && !moves_on();
    }

    /// Tab, Enter and Escape, with or without a modifier: the keys that move a screen on.
    bool moves_on() const {
        return kind == Kind::Key && (key == KeyName::Tab || key == KeyName::Enter || key == KeyName::Escape);
    }
};

/// What one frame sees.
struct Frame {
    std::bitset<KEY_NAMES.size()> pressed;
    std::optional<Modifiers> modifiers;  ///< as they were when the frame's key went down
    std::optional<Point> pinned;         ///< where the frame's button event happened
    std::string typed;
    int backspaces = 0;
    double scroll = 0;
};

struct State {
    std::list<Event> queue;  // a list frees, and so wipes, each keystroke as soon as it is taken
    bool holding = false;
    int settling = kSettleFrames;
    Point live_pointer = kPointerAway;
    Modifiers live_modifiers;
    double wheel = 0;

    Frame frame;
    Point pointer = kPointerAway;
    bool button_down = false;
    std::string edit_buffer;
};

State state;

/// A run of characters or a run of Backspaces, never both: a field tells the two apart by the buffer's length.
void take_typing() {
    Frame& frame = state.frame;
    while (!state.queue.empty() && state.queue.front().is_typing() && state.settling == 0) {
        const Event& event = state.queue.front();
        if (event.kind == Event::Kind::Key) {
            frame.pressed.set(static_cast<std::size_t>(event.key));
            frame.modifiers = event.modifiers;
        } else if (event.kind == Event::Kind::Backspace) {
            if (!frame.typed.empty()) return;
            ++frame.backspaces;
        } else {
            if (frame.backspaces > 0) return;
            frame.typed += event.character;
            if (event.character == " ") state.settling = kSettleFrames;  // a space may move the focus
        }
        state.queue.pop_front();
    }
}

void take_command() {
    const Event& event = state.queue.front();
    if (event.kind == Event::Kind::Key) {
        state.frame.pressed.set(static_cast<std::size_t>(event.key));
        state.frame.modifiers = event.modifiers;
    } else {
        state.frame.pinned = event.at;
        // A drag is seen at its very end before it is let go.
        if (event.kind == Event::Kind::Release && state.pointer != event.at) return;
        state.button_down = event.kind == Event::Kind::Press;
    }
    if (event.kind != Event::Kind::Release) state.settling = kSettleFrames;
    state.queue.pop_front();
}

void queue(Event event) {
    event.during_hold = state.holding;
    state.queue.push_back(std::move(event));
}

/// A click is dropped whole: a release is kept when its press came before the hold.
void drop_what_came_during_the_hold() {
    bool press_dropped = false;
    for (auto event = state.queue.begin(); event != state.queue.end();) {
        bool dropped = event->during_hold && event->moves_on();
        if (event->kind == Event::Kind::Press) {
            dropped = press_dropped = event->during_hold;
        } else if (event->kind == Event::Kind::Release) {
            dropped = std::exchange(press_dropped, false) && event->during_hold;
        }
        event->during_hold = false;
        event = dropped ? state.queue.erase(event) : std::next(event);
    }
}

/// Motion after a release that is still queued is no part of the drag.
std::optional<Point> queued_release() {
    if (!state.button_down) return std::nullopt;
    const auto release = std::ranges::find(state.queue, Event::Kind::Release, &Event::kind);
    return release == state.queue.end() ? std::nullopt : std::optional(release->at);
}

}  // namespace

void input_key(KeyName key, Modifiers modifiers, bool repeat) {
    if (!repeat) queue({.kind = Event::Kind::Key, .key = key, .modifiers = modifiers});
}

void input_backspace() {
    queue({.kind = Event::Kind::Backspace});
}

void input_text(std::string_view typed) {
    while (!typed.empty()) {
        queue({.kind = Event::Kind::Character, .character = std::string(utf8_take(typed).bytes)});
    }
}

void input_modifiers(Modifiers held) {
    state.live_modifiers = held;
}

void input_button(bool down, Point at) {
    state.live_pointer = at;
    queue({.kind = down ? Event::Kind::Press : Event::Kind::Release, .at = at});
}

void input_motion(Point to) {
    state.live_pointer = to;
}

void input_wheel(double amount) {
    state.wheel += amount;
}

bool input_queued() {
    return !state.queue.empty();
}

bool input_pending() {
    return input_queued() || state.settling > 0 || state.wheel != 0 || state.live_pointer != state.pointer;
}

void input_reset() {
    replace_wiped(state, {});
}

InputHold::InputHold() : inner_(std::exchange(state.holding, true)) {}

InputHold::~InputHold() {
    if (inner_) return;
    drop_what_came_during_the_hold();
    state.holding = false;
}

bool input_advance() {
    replace_wiped(state.frame, {});
    const bool busy = state.settling > 0 || input_queued();
    if (state.settling > 0) {
        --state.settling;
    } else if (input_queued()) {
        state.queue.front().is_typing() ? take_typing() : take_command();
    }

    state.pointer = state.frame.pinned.value_or(queued_release().value_or(state.live_pointer));
    // The wheel turns under the real pointer, so it waits out a frame that shows the pointer elsewhere.
    if (state.pointer == state.live_pointer) state.frame.scroll = std::exchange(state.wheel, 0);
    return busy;
}

Point mouse_position() {
    return state.pointer;
}

bool mouse_down() {
    return state.button_down;
}

double mouse_scroll() {
    return state.frame.scroll;
}

bool key_down(HeldKey key) {
    if (key == HeldKey::Backspace) return state.frame.backspaces > 0;
    const Modifiers modifiers = state.frame.modifiers.value_or(state.live_modifiers);
    return key == HeldKey::Ctrl ? modifiers.ctrl : modifiers.shift;
}

bool key_pressed(KeyName key) {
    return state.frame.pressed.test(static_cast<std::size_t>(key));
}

const std::string& text_poll() {
    std::string_view kept = state.edit_buffer;
    for (int i = 0; i < state.frame.backspaces; ++i) kept = utf8_chop(kept);
    text_set(concat(kept, state.frame.typed));
    state.frame.backspaces = 0;
    replace_wiped(state.frame.typed, {});
    return state.edit_buffer;
}

const std::string& text_get() {
    return state.edit_buffer;
}

void text_set(std::string_view text) {
    replace_wiped(state.edit_buffer, std::string(text));
}

}  // namespace vesk
