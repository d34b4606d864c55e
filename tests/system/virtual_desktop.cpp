/*
 * Gives a test a private X server and works the program on it from outside. The constructor starts
 * Xvfb, learns its display number from its output and puts that in DISPLAY, so programs started
 * afterwards open on it; the desktop must therefore be made first. Keys and clicks go through
 * xdotool, and the clipboard through xclip. Looks at the screen copy pixels over the test's own X
 * connection, and sees() searches such a copy for a text that it has drawn itself.
 */
#include "system/virtual_desktop.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "core/text.hpp"
#include "platform/canvas.hpp"
#include "platform/window.hpp"
#include "ui/text.hpp"

// Last, and with its own `Font` renamed: it declares many plain words.
#define Font XFont
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef Font

namespace vesk {
namespace {

// Must agree with the screen size given to Xvfb below, since the pixel arithmetic takes a row of
// the screen to be this wide.
constexpr int kWidth = 1200;
constexpr int kHeight = 780;

/// A pixel of a text's picture, and how much of it is ink.
struct Sample {
    int x;
    int y;
    int cover;
};

/// Draws the text ourselves to learn its shape. The most inked pixels come first, so a wrong place fails at once.
std::vector<Sample> shape_of(Font font, std::string_view text) {
    // The text starts one pixel in, which keeps the corner free for is_at() to read the ground
    // from. A font of size 20 gets a picture 22 high with its baseline at 17.
    canvas_resize(static_cast<int>(t_w(font, text)) + 2, static_cast<int>(font.size * 1.1));
    // Drawn in white, so that any one colour channel tells how much ink a pixel has.
    t_text(font, {1, std::floor(font.size * 0.85)}, text, {0xFFFFFF});
    const Image image = canvas_image();
    std::vector<Sample> samples;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) samples.push_back({x, y, static_cast<int>(image.at(x, y).rgb & 0xFF)});
    }
    std::ranges::sort(samples, std::greater<>(), &Sample::cover);
    return samples;
}

// Takes the corner's pixel as the ground and expects each sample to be a blend of ground and ink.
// For a channel with ground 20, ink 220 and cover 51, that is 20 + 200 * 51 / 255 = 60, and 57 to
// 63 will pass. Ink and ground must differ by more than 6 in every channel, or the tolerance of 3
// could take bare ground for text. The shape's whole box must lie on the screen.
bool is_at(const std::uint32_t* corner, const std::vector<Sample>& shape, Colour colour) {
    const std::uint32_t ground = *corner & 0xFFFFFF;
    return ground != colour.rgb && std::ranges::all_of(shape, [&](const Sample& sample) {
               const std::uint32_t seen = corner[sample.y * kWidth + sample.x];
               return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
                   const auto channel = [shift](std::uint32_t rgb) { return static_cast<int>(rgb >> shift & 0xFF); };
                   const int expected = channel(ground) + (channel(colour.rgb) - channel(ground)) * sample.cover / 255;
                   return std::abs(channel(seen) - expected) <= 3 &&
                          std::abs(channel(colour.rgb) - channel(ground)) > 6;
               });
           });
}

/// Keeps what the screen showed, for whoever reads a failed test's output.
void keep_picture(const XImage& screen, std::string_view missed) {
    // The process id and this count keep pictures apart, both between tests running side by side
    // and within one.
    static int kept = 0;
    const char* folder = std::getenv("TMPDIR");
    const std::string path =
        concat(folder != nullptr ? folder : "/tmp", "/vesk-unseen-", num_str(getpid()), "-", num_str(++kept), ".png");
    // At this depth a pixel takes 4 bytes, so a row of the whole screen is 4800 bytes with no
    // padding.
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(screen.data);
    const Image image{kWidth, kHeight, {pixels, std::size_t{kWidth} * kHeight}};
    if (png_save(path, image)) {
        std::fprintf(stderr, "\"%.*s\" was not seen on %s\n", static_cast<int>(missed.size()), missed.data(),
                     path.c_str());
    }
}

// Returns once the tool has finished, so the input of one call is sent before that of the next.
void xdotool(std::vector<std::string> command) {
    command.insert(command.begin(), "xdotool");
    if (const Outcome outcome = run(command); outcome.status != 0) throw std::runtime_error("xdotool: " + outcome.err);
}

}  // namespace

// Tries at once, then about every 20 ms. The deadline is checked only after a failed try, so a
// slow condition can run past the minute and still count.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

struct VirtualDesktop::Connection {
    // A null name makes Xlib read DISPLAY, which is why the constructor sets that first.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> owned{XOpenDisplay(nullptr), XCloseDisplay};
    Display* display = owned.get();

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    // The area must lie wholly on the screen, or the server refuses it. XDestroyImage is a macro,
    // so it takes a lambda to make a deleter of it.
    std::unique_ptr<XImage, void (*)(XImage*)> grab(int x, int y, int width, int height) const {
        return {XGetImage(display, DefaultRootWindow(display), x, y, width, height, AllPlanes, ZPixmap),
                [](XImage* image) { XDestroyImage(image); }};
    }
};

// With -displayfd, Xvfb picks a free display number and writes it to the given descriptor, here
// its standard output, once it is ready. With -noreset, it keeps its state when the last client
// leaves.
VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1200x780x24", "-nolisten", "tcp", "-noreset"}) {
    // The newline marks the number as complete: "99\n" becomes ":99".
    if (!eventually([this] { return server_.printed_so_far().ends_with('\n'); })) throw std::runtime_error("no Xvfb");
    setenv("DISPLAY", concat(":", str_trim(server_.printed_so_far())).c_str(), 1);
    // A program that finds a Wayland display may prefer it, and its window would then never show
    // up here.
    unsetenv("WAYLAND_DISPLAY");
    connection_ = std::make_unique<Connection>();
    if (connection_->display == nullptr || !fonts_load()) throw std::runtime_error("no display, or no fonts");
}

// Defined here, where Connection is complete. Members go in reverse order, so xclip and the
// connection are gone before the server is stopped.
VirtualDesktop::~VirtualDesktop() = default;

bool VirtualDesktop::sees(Font font, Colour colour, std::string_view text) const {
    const std::vector<Sample> shape = shape_of(font, text);
    // Only the size is used: the canvas still has the one that shape_of() gave it.
    const Image size = canvas_image();
    const bool seen = eventually([&] {
        const auto screen = connection_->grab(0, 0, kWidth, kHeight);
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(screen->data);
        for (std::ptrdiff_t y = 0; y + size.height <= kHeight; ++y) {
            for (int x = 0; x + size.width <= kWidth; ++x) {
                if (is_at(pixels + y * kWidth + x, shape, colour)) return true;
            }
        }
        return false;
    });
    // Grabbed afresh after the last try, so it may show a slightly later screen than the one
    // searched.
    if (!seen) keep_picture(*connection_->grab(0, 0, kWidth, kHeight), text);
    return seen;
}

Colour VirtualDesktop::pixel(int x, int y) const {
    const auto image = connection_->grab(x, y, 1, 1);
    return {static_cast<std::uint32_t>(XGetPixel(image.get(), 0, 0) & 0xFFFFFF)};
}

std::string VirtualDesktop::pixels(Rect box) const {
    const auto image = connection_->grab(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                                         static_cast<int>(box.h));
    return {image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height};
}

void VirtualDesktop::type(std::string_view text) {
    std::string keys(text);
    std::ranges::replace(keys, '\n', '\r');  // which is how xdotool spells Enter
    xdotool({"type", "--delay", "0", keys});
}

void VirtualDesktop::key(const std::string& chord) {
    xdotool({"key", "--delay", "0", chord});
}

void VirtualDesktop::click(int x, int y) {
    xdotool({"mousemove", num_str(x), num_str(y), "click", "--delay", "0", "1"});
}

// The order matters. The old owner, be it an earlier xclip or the program, is removed first, and
// XSync makes sure that the server has done so before xclip starts. Otherwise the clearing could
// arrive late and take the clipboard from the new xclip. After that, any owner at all means that
// the new text is in place.
void VirtualDesktop::set_clipboard(std::string_view text) {
    const auto owner = [this] { return XGetSelectionOwner(connection_->display, connection_->atom("CLIPBOARD")); };
    clipboard_owner_.reset();
    XSetSelectionOwner(connection_->display, connection_->atom("CLIPBOARD"), None, CurrentTime);
    XSync(connection_->display, False);

    put(files_ / "clipboard", text);
    // With -quiet, xclip stays in the foreground, so the Process holds the one that serves the
    // text.
    clipboard_owner_.emplace(
        std::vector<std::string>{"xclip", "-quiet", "-selection", "clipboard", files_ / "clipboard"});
    if (!eventually([&] { return owner() != None; })) throw std::runtime_error("xclip did not take the clipboard");
}

// The exit status is not looked at, so a clipboard without an owner gives "".
std::string VirtualDesktop::clipboard() {
    return run({"xclip", "-out", "-selection", "clipboard"}).out;
}

void VirtualDesktop::close_window() const {
    Display* display = connection_->display;
    // The window that has the keyboard focus gets the request.
    Window focused = None;
    int on_loss = 0;
    XGetInputFocus(display, &focused, &on_loss);

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = focused;
    event.xclient.message_type = connection_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(connection_->atom("WM_DELETE_WINDOW"));
    XSendEvent(display, focused, False, NoEventMask, &event);
    // Sends the request out before returning; the program may not have acted on it yet.
    XSync(display, False);
}

}  // namespace vesk
