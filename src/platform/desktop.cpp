/*
 * Connects the canvas and the input functions to an SDL window. Events take two paths: the filter
 * hands keys, text and mouse to the input functions as soon as SDL reports them, while window
 * events and the request to quit stay in SDL's queue until take_events reads them. Pictures go the
 * other way: pixels_for offers the window's own memory to draw in, and show copies the changed
 * boxes when the image lies elsewhere, then presents them. On X11 an extra helper serves the
 * clipboard and the idle time.
 */
#include "platform/desktop.hpp"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input.hpp"
#include "platform/process.hpp"
#include "platform/x11.hpp"

namespace vesk {
namespace {

std::optional<KeyName> key_name(const SDL_Keysym& keysym) {
    // Digits go by their place on the keyboard, and so do letters on a layout that has no Latin ones.
    if (keysym.scancode >= SDL_SCANCODE_1 && keysym.scancode <= SDL_SCANCODE_7) {
        // The scancodes of the digits follow each other from 1, so the key two places after
        // SDL_SCANCODE_1 gives 1 + 2 = 3.
        return digit_key(1 + keysym.scancode - SDL_SCANCODE_1);
    }
    // A Cyrillic letter on the V key has a code above 0x7F, so its place counts: V is 21 places
    // after A, and SDLK_a + 21 is SDLK_v. A Latin layout keeps its own letters, wherever they lie.
    const bool by_place = keysym.sym > 0x7F && keysym.scancode >= SDL_SCANCODE_A && keysym.scancode <= SDL_SCANCODE_Z;
    switch (by_place ? SDLK_a + (keysym.scancode - SDL_SCANCODE_A) : keysym.sym) {
    case SDLK_TAB: return KeyName::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyName::Enter;
    case SDLK_ESCAPE: return KeyName::Escape;
    case SDLK_v: return KeyName::V;
    case SDLK_a: return KeyName::A;
    case SDLK_c: return KeyName::C;
    case SDLK_l: return KeyName::L;
    default: return std::nullopt;
    }
}

Point point(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

class SdlDesktop final : public Desktop {
public:
    SdlDesktop(int width, int height, const std::string& title) {
        // The driver's name is known only once SDL's video is initialised, so connect_desktop does
        // that before it constructs this.
        const bool on_x11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
        // Showing a finished picture through OpenGL would cost ten times the memory and the processor.
        if (on_x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetEventFilter(intercept, this);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
        // Without a window the object still exists, but closed; connect_desktop then discards it,
        // and the destructor ends SDL.
        open_ = window_ != nullptr;
        if (open_ && on_x11) x11_.emplace(window_);
    }
    ~SdlDesktop() override {
        // The filter goes first, since SDL holds a pointer to this object and destroying the
        // window may raise more events.
        SDL_SetEventFilter(nullptr, nullptr);
        canvas_draw_into(nullptr);  // the window's pixels go with it
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    // SDL keeps this object's address for the filter, so it must stay where it was built.
    SdlDesktop(const SdlDesktop&) = delete;
    SdlDesktop& operator=(const SdlDesktop&) = delete;

    bool is_open() const override { return open_; }

    std::uint32_t* pixels_for(int width, int height) override {
        const SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // The canvas needs 32-bit pixels in rows without gaps: at a width of 800, a pitch of
        // exactly 3200 bytes. Any other layout gives null, which canvas_draw_into takes as a wish
        // for its own memory.
        const bool same_layout = surface != nullptr && surface->w == width && surface->h == height &&
                                 surface->format->format == SDL_PIXELFORMAT_RGB888 &&
                                 surface->pitch == width * static_cast<int>(sizeof(std::uint32_t));
        return same_layout ? static_cast<std::uint32_t*>(surface->pixels) : nullptr;
    }

    void show(Image image, std::span<const Box> changed) override {
        SDL_Surface* target = SDL_GetWindowSurface(window_);
        if (target == nullptr) return;
        // The window and the image may differ in size for a while, so boxes are cut to what both
        // have.
        const Box shown = Box{0, 0, image.width, image.height}.within({0, 0, target->w, target->h});
        rects_.clear();
        for (const Box& whole : changed) {
            const Box box = whole.within(shown);
            if (box.empty()) continue;
            rects_.push_back({box.left, box.top, box.width(), box.height()});
            // The canvas drew straight into the window's memory, so there is nothing to copy; the
            // box is listed all the same, because it must still be presented.
            if (target->pixels == image.pixels.data()) continue;
            const std::ptrdiff_t bytes = target->format->BytesPerPixel;
            SDL_ConvertPixels(
                box.width(), box.height(), SDL_PIXELFORMAT_RGB888,
                &image.pixels[static_cast<std::size_t>(box.top) * image.width + box.left],
                image.width * static_cast<int>(sizeof(std::uint32_t)), target->format->format,
                static_cast<char*>(target->pixels) + std::ptrdiff_t{box.top} * target->pitch + box.left * bytes,
                target->pitch);
        }
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

    void take_events(double secs) override {
        SDL_Event event;
        // Rounded up, so that a wait of 0.4 ms becomes 1 ms rather than a poll that returns at
        // once. After the first event the rest are polled, until the queue is empty.
        int waiting = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(secs * 1000)));
        for (; waiting != 0; waiting = SDL_PollEvent(&event)) take_queued(event);
        if (std::exchange(keys_came_, false) && x11_) x11_->forget_spent_events();
    }

    // Pumping runs the filter, so input that arrives during an X11 read is taken at once, while
    // window events stay queued for take_events.
    std::string clipboard_text() override {
        // Events go on being taken meanwhile, since the clipboard's owner may be this very window.
        if (x11_) return X11Services::read_clipboard(SDL_PumpEvents);
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    // SDL wants a string that ends in a zero byte, which a view need not have.
    void set_clipboard_text(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }

    // Without an answer from X11, the time since this window last took input has to do.
    double idle_secs() override {
        const double own = time_now() - last_input_;
        return x11_ ? x11_->idle_secs().value_or(own) : own;
    }

    bool on_battery() override { return SDL_GetPowerInfo(nullptr, nullptr) == SDL_POWERSTATE_ON_BATTERY; }

private:
    /// Input is taken before it enters SDL's queue, which reuses its entries and would keep a password key by key.
    /// A blank event goes in its place, to end the wait.
    static int intercept(void* self, SDL_Event* event) {
        if (static_cast<SdlDesktop*>(self)->take_input(*event)) {
            SDL_zerop(event);
            event->type = SDL_USEREVENT;
        }
        // The blank event is kept too: returning 0 would drop it, and SDL_WaitEventTimeout would
        // go on waiting.
        return 1;
    }

    /// False for an event that is no input.
    bool take_input(const SDL_Event& event) {
        switch (event.type) {
        case SDL_WINDOWEVENT:
            // During a drag the pointer may leave the window and still belong to it, so it is not
            // reported as away.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !dragging_) input_motion(kPointerAway);
            return false;
        case SDL_KEYDOWN:
        case SDL_KEYUP: take_key(event.key); break;
        case SDL_TEXTINPUT:
            if (!in_chord_) input_text(event.text.text);
            break;
        case SDL_MOUSEMOTION: input_motion(point(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: input_wheel(event.wheel.preciseY); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are not passed on, but they still count as activity for the idle time.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            dragging_ = event.type == SDL_MOUSEBUTTONDOWN;
            input_button(dragging_, point(event.button.x, event.button.y));
            break;
        default: return false;
        }
        last_input_ = time_now();
        return true;
    }

    void take_key(const SDL_KeyboardEvent& event) {
        const auto held = [&event](int keys) { return (event.keysym.mod & keys) != 0; };
        const Modifiers modifiers{.ctrl = held(KMOD_CTRL), .shift = held(KMOD_SHIFT)};
        // Alt+Tab and its kin are the desktop's, even when it lets them through.
        const bool for_the_desktop = held(KMOD_LALT | KMOD_GUI);
        in_chord_ = modifiers.ctrl || for_the_desktop;
        keys_came_ = true;
        // Reported before the return below, so that releases and the desktop's chords also update
        // which modifiers are held.
        input_modifiers(modifiers);
        if (event.type == SDL_KEYUP || for_the_desktop) return;

        if (event.keysym.sym == SDLK_BACKSPACE) input_backspace();
        if (const auto name = key_name(event.keysym)) input_key(*name, modifiers, event.repeat != 0);
    }

    void take_queued(const SDL_Event& event) {
        if (event.type == SDL_QUIT) open_ = false;
        if (event.type != SDL_WINDOWEVENT) return;
        // The window's old surface is no longer valid after a change of size. canvas_resize puts
        // the canvas back on memory of its own, so nothing more is drawn through the old pointer.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) canvas_resize(event.window.data1, event.window.data2);
        // The surface still holds the last picture, so an uncovered window is presented again
        // without drawing.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) SDL_UpdateWindowSurface(window_);
    }

    SDL_Window* window_ = nullptr;
    std::vector<SDL_Rect> rects_;
    std::optional<X11Services> x11_;
    bool open_ = false;
    bool keys_came_ = false;
    bool dragging_ = false;
    bool in_chord_ = false;  // the text that such a key comes with is not typing
    double last_input_ = time_now();
};

/// Only drivers whose display is announced are tried; SDL would otherwise settle for one that shows nothing.
const char* announced_drivers() {
    // SDL tries the listed drivers in order, so X11 comes first when both displays are announced.
    // With neither, null makes connect_desktop give up before it starts SDL.
    const bool wayland = !env_get("WAYLAND_DISPLAY").empty();
    if (env_get("DISPLAY").empty()) return wayland ? "wayland" : nullptr;
    return wayland ? "x11,wayland" : "x11";
}

}  // namespace

std::unique_ptr<Desktop> connect_desktop(int width, int height, std::string_view title) {
    const char* drivers = announced_drivers();
    if (drivers == nullptr) return nullptr;
    // SDL reads the choice of driver while it initialises, so this hint must come before SDL_Init.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return nullptr;

    auto desktop = std::make_unique<SdlDesktop>(width, height, std::string(title));
    return desktop->is_open() ? std::move(desktop) : nullptr;
}

}  // namespace vesk
