/*
 * Draws small scenes and reads back pixels, texts and state. A scene is a lambda given to show;
 * later calls that move the pointer, press keys or let time pass draw it again, so variables
 * captured by reference collect what the widgets report. Focus, the edit buffer, clips and toasts
 * live outside the scene, so the order of calls within a test matters.
 */
#include <set>

#include "support/frames.hpp"
#include "ui/button.hpp"
#include "ui/draw.hpp"
#include "ui/focus.hpp"
#include "ui/input.hpp"
#include "ui/overlays.hpp"
#include "ui/panels.hpp"
#include "widgets/field.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(Colours, MixChannelByChannelRoundingHalvesUp) {
    // Half of 255 is 127.5, which becomes 128, or 0x80.
    EXPECT_EQ(shade({0xFFFFFF}, 0.5), Colour{0x808080});
    EXPECT_EQ(lift(C_GREEN, 0.3), Colour{0x7DD99B});
    EXPECT_EQ(shade(C_GREEN, 0.3), Colour{0x308C4E});
    // A share outside 0 to 1 is clamped, so 1.5 gives the second colour and -0.2 the first.
    EXPECT_EQ(mix(C_RED, C_BLUE, 1.5), C_BLUE);
    EXPECT_EQ(mix(C_RED, C_BLUE, -0.2), C_RED);
}

class Toolkit : public WidgetTest {
protected:
    void show_fields(const std::vector<std::string>& ids) {
        // The ids are copied because the scene is drawn again after this call has returned. Field
        // b covers rows 50 to 93.
        show([ids] {
            for (double y = 0; const std::string& id : ids) field(id, {0, 50 * y++, 200, 44}, C_BLUE, {});
        });
    }
};

TEST_F(Toolkit, BracketsCoverEachCornerPixelOnce) {
    brackets({10, 20, 100, 40}, 10, {0xFFFFFF}, 0.5);
    // Each corner has two arms of 10 pixels that share one, hence 19.
    EXPECT_EQ(pixels_other_than(C_BG), 4 * 19);
    for (const auto& [x, y] : {std::pair{10, 20}, {19, 20}, {109, 29}, {10, 50}, {100, 59}, {109, 59}}) {
        EXPECT_EQ(pixel(x, y), Colour{0x808080}) << x << ", " << y;
    }
}

TEST_F(Toolkit, APanelCutsItsTitleIntoItsBorder) {
    EXPECT_EQ(panel({100, 100, 200, 100}, "PEER", C_BLUE), (Rect{120, 124, 160, 60}));
    EXPECT_EQ(pixel(113, 100), C_LINE_SOFT);
    EXPECT_EQ(pixel(114, 100), C_BG);
    EXPECT_EQ(pixel(184, 100), C_BG);
    EXPECT_EQ(pixel(185, 100), C_LINE_SOFT);
    EXPECT_EQ(pixel(103, 150), C_LINE_FAINT);
    EXPECT_EQ(pixel(150, 150), C_PANEL);
}

TEST_F(Toolkit, EveryIconHasAShapeOfItsOwnInsideItsCell) {
    canvas_resize(64, 64);
    std::set<std::vector<std::uint32_t>> shapes;
    for (int icon = 0; icon <= static_cast<int>(Icon::Info); ++icon) {
        fill(window_rect(), C_BG);
        icon_draw(static_cast<Icon>(icon), {20, 32}, C_TEXT);
        // Equal counts for the cell and for the whole canvas mean that nothing was drawn outside
        // the cell.
        EXPECT_EQ(pixels_other_than(C_BG, {20, 20, 17, 22}), pixels_other_than(C_BG)) << icon;
        shapes.emplace(canvas_image().pixels.begin(), canvas_image().pixels.end());
    }
    EXPECT_EQ(shapes.size(), 13U);
}

TEST_F(Toolkit, NestedClipsLimitDrawingAndHovering) {
    std::vector<bool> hovered;
    show([&] {
        // The two clips overlap in 50 by 50 pixels from (150, 150), and the red fill may reach no
        // further.
        clip_push({100, 100, 100, 100});
        clip_push({150, 150, 100, 100});
        fill(window_rect(), C_RED);
        hovered = {u_hover(window_rect())};
        clip_pop();
        hovered.push_back(u_hover(window_rect()));
        clip_pop();
        // One pop more than there were pushes, which must simply leave the clipping off.
        clip_pop();
        hovered.push_back(u_hover(window_rect()));
        clip_push({0, 0, 1, 1});  // never popped, and must not reach the next frame
    });
    EXPECT_EQ(pixels_other_than(C_BG, {0, 0, 400, 400}), 50 * 50);
    hover({150, 150});
    EXPECT_THAT(hovered, ElementsAre(true, true, true));
    hover({149, 150});
    EXPECT_THAT(hovered, ElementsAre(false, true, true));
    // Column 200 is the first one past the outer clip, as right edges are exclusive.
    hover({200, 150});
    EXPECT_THAT(hovered, ElementsAre(false, false, true));
}

TEST_F(Toolkit, TabGoesRoundTheFieldsInDrawingOrder) {
    show_fields({"a", "b", "c"});
    std::string visited;
    // Without a focus even Shift+Tab picks the first field. The second one wraps from a back to c,
    // and the plain Tabs then visit a, b, c and a.
    for (const bool shift : {true, true, false, false, false, false}) {
        press(KeyName::Tab, {.shift = shift});
        visited += focus_get();
    }
    EXPECT_EQ(visited, "acabca");
}

TEST_F(Toolkit, FocusWaitsForAFieldAndLeavesWithIt) {
    // The request outlasts a frame without fields and goes to the first field drawn after it.
    focus_next_frame();
    show_fields({});
    show_fields({"a", "b"});
    EXPECT_EQ(focus_get(), "a");
    click({10, 60});
    EXPECT_EQ(focus_get(), "b");
    show_fields({"a"});
    EXPECT_EQ(focus_get(), "");
}

TEST_F(Toolkit, TheEditBufferIsEmptiedWhenTheFocusGoes) {
    show_fields({"a"});
    type("\tsecret");
    EXPECT_EQ(text_get(), "secret");
    click({500, 500});
    type("typed at nothing");
    EXPECT_EQ(text_get(), "");
    EXPECT_EQ(st_get(Key<std::string>{"tb_last"}), "");
    EXPECT_EQ(tf_get("a"), "secret");
}

TEST_F(Toolkit, ClearingTheEditedFieldEmptiesTheEditBuffer) {
    show_fields({"a", "b"});
    type("\tsecret");
    tf_clear("b");
    EXPECT_EQ(text_get(), "secret");
    // The buffer has to go along with the field's text, or the next letter would make "secretx".
    tf_clear("a");
    EXPECT_EQ(text_get(), "");
    EXPECT_EQ(st_get(Key<std::string>{"tb_last"}), "");
    type("x");
    EXPECT_EQ(tf_get("a"), "x");
}

TEST_F(Toolkit, ButtonsFireOnThePressAndTheFirstKeyedOneTakesEnter) {
    std::string fired;
    show([&] {
        if (btn({0, 0, 100, 40}, "plain", C_BLUE)) fired += "p";
        if (button({0, 50, 100, 40}, "off", C_BLUE, {.enabled = false, .keyed = true})) fired += "x";
        if (button({0, 100, 100, 40}, "one", C_BLUE, {.keyed = true})) fired += "1";
        if (button({0, 150, 100, 40}, "two", C_BLUE, {.keyed = true})) fired += "2";
    });
    // The disabled button is keyed and comes first, yet Enter passes it by and goes to "one"
    // alone.
    press(KeyName::Enter);
    click("OFF");
    input_button(true, {10, 10});
    wait(0.5);
    hover({10, 160});  // still held
    EXPECT_EQ(fired, "1p");
}

TEST_F(Toolkit, ButtonsLightUpUnderThePointer) {
    show([] {
        btn({0, 0, 100, 36}, "plain", C_BLUE);
        button({0, 100, 100, 36}, "off", C_BLUE, {.enabled = false});
    });
    EXPECT_EQ(colour_of("PLAIN"), lift(C_BLUE, 0.45));
    EXPECT_EQ(pixel(50, 1), C_BG);
    hover({5, 5});
    EXPECT_EQ(colour_of("PLAIN"), C_TEXT_STRONG);
    EXPECT_EQ(pixel(50, 0), C_BLUE);
    EXPECT_NE(pixel(50, 1), C_BG);
    hover({5, 105});
    EXPECT_EQ(colour_of("OFF"), C_TEXT_FAINT);
    EXPECT_EQ(place_of("OFF").y, 123);
}

TEST_F(Toolkit, AToastFadesAndGoes) {
    show([] {});
    clip_copy("vsk1abc", "Address");
    EXPECT_EQ(desktop.clipboard, "vsk1abc");
    wait(1.3);
    EXPECT_TRUE(shows("Address copied to clipboard"));
    EXPECT_EQ(pixel(712, 716), C_GREEN);
    wait(0.3);
    // At 1.6 seconds the fade is about half done, so the green channel is near half; at 1.85 the
    // toast is gone.
    EXPECT_NEAR(c_g(pixel(712, 716)), c_g(C_GREEN) / 2, 25);
    wait(0.25);
    EXPECT_FALSE(shows("copied"));
}

TEST_F(Toolkit, AToastInAScreenshotRunNeitherFadesNorGoes) {
    st_set(key::shot, true);
    show([] {});
    toast("Backup confirmed; wallet ready");
    wait(5);
    EXPECT_TRUE(shows("Backup confirmed; wallet ready"));
    EXPECT_EQ(pixel(712, 716), C_GREEN);
}

TEST_F(Toolkit, ATooltipFollowsThePointerInsideTheWindow) {
    show([] { u_tip({0, 0, 1200, 100}, "A hint"); });
    hover({2, 50});
    EXPECT_EQ(place_of("A hint").x, 18);
    hover({1190, 50});
    // Near the right edge the tip is pushed back, so that its border ends at column 1191.
    EXPECT_EQ(pixel(1191, 70), C_LINE);
    EXPECT_EQ(pixel(1192, 70), C_BG);
    hover({600, 300});
    EXPECT_FALSE(shows("A hint"));
}

}  // namespace
}  // namespace vesk
