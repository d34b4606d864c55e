/*
 * Checks how text is measured, placed, wrapped, shortened and drawn, and what happens when a font
 * will not load. The fixed width of kMono lets the expected numbers be worked out by hand, and
 * drawing is checked through place_of() or by counting the pixels that differ from the background.
 */
#include "ui/text.hpp"

#include "support/frames.hpp"
#include "system/files.hpp"
#include "ui/draw.hpp"
#include "ui/panels.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;

constexpr Font kMono{F_MONO, 25};  // every character is 10 pixels wide

class Text : public WidgetTest {};

TEST_F(Text, CapitalsStandOnTheBaselineAtTheirCapHeight) {
    for (const auto& [id, letter] : {std::pair{F_UI, "H"}, {F_HEAD, "H"}, {F_MONO, "H"}, {F_LOGO, "$"}}) {
        const Font font{id, 100};
        fill(window_rect(), C_BG);
        t_text(font, {50, 200}, letter, C_TEXT);
        const double top = 200 - t_cap(font);
        EXPECT_GT(pixels_other_than(C_BG, {0, 199, 200, 1}), 0);
        EXPECT_GT(pixels_other_than(C_BG, {0, top + 1, 200, 1}), 0);
        // Equal counts mean that no ink lies outside the band from top - 1 to 201, which allows a
        // pixel of blur at either end.
        EXPECT_EQ(pixels_other_than(C_BG, {0, top - 1, 200, 202 - top}), pixels_other_than(C_BG));
    }
}

TEST_F(Text, ACharacterOfSeveralBytesIsOneGlyphWithOneSpacing) {
    double drawn = 0;
    show([&] { drawn = t_text_sp(kMono, {100, 100}, "·… ≈—", C_TEXT, 3); });
    // Five characters of 10 and the four gaps of 3 between them make 62. The fourth one therefore
    // starts at 100 + 3 * 13 = 139.
    EXPECT_DOUBLE_EQ(drawn, 5 * 10 + 4 * 3);
    EXPECT_DOUBLE_EQ(t_w_sp(kMono, "·… ≈—", 3), drawn);
    EXPECT_EQ(place_of("≈"), (Point{139, 100}));
    EXPECT_EQ(tile_word_w(14, "A·B"), 44);
}

TEST_F(Text, IsPlacedByItsEdgeOrItsMiddle) {
    show([] {
        t_right(kMono, {300, 50}, "right", C_TEXT);
        t_center(kMono, {100, 100, 101, 41}, "centre", C_TEXT);
        // "one two" is exactly 70 wide and stays on one line; with the empty line and "three" that
        // makes three lines of 30.
        EXPECT_EQ(t_para(kMono, {10, 200, 70, 0}, 30, "one two\n\nthree", C_TEXT), 90);
    });
    // Five characters take 50, so the text starts at 300 - 50.
    EXPECT_EQ(place_of("right"), (Point{250, 50}));
    EXPECT_EQ(place_of("centre"), (Point{121, 128}));
    EXPECT_EQ(place_of("three"), (Point{10, 274}));
}

TEST_F(Text, WrapsBetweenWordsOnly) {
    // Runs of blanks shrink to one, and "ab cd" takes 50 of the 50.01.
    EXPECT_THAT(t_wrap(kMono, " ab  cd efgh ", 50.01), ElementsAre("ab cd", "efgh"));
    EXPECT_THAT(t_wrap(kMono, "a unbreakable b", 50), ElementsAre("a", "unbreakable", "b"));
    // Every newline starts a line, even the last one, so the text ends with an empty line.
    EXPECT_THAT(t_wrap(kMono, "a\n\nb\n", 50), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(t_wrap(kMono, "", 50), ElementsAre(""));
}

TEST_F(Text, IsShortenedByWholeCharacters) {
    EXPECT_EQ(t_fit(kMono, 45, "abcd"), "abcd");
    // Five characters need 50; three and the ellipsis need 40, which fits in 45.
    EXPECT_EQ(t_fit(kMono, 45, "≈≈≈≈≈"), "≈≈≈…");
    EXPECT_EQ(t_fit(kMono, 45, std::string(1'000'000, 'x')), "xxx…");
    // Not even the ellipsis, 10 wide, has room.
    EXPECT_EQ(t_fit(kMono, 5, "abcd"), "");
    EXPECT_EQ(t_fit(kMono, -500, "abcd"), "");
}

TEST_F(Text, InvalidBytesTakeOnePlaceEach) {
    // The last two bytes begin a sequence that is never finished, so they count as two: three
    // places and two gaps of 100.
    EXPECT_EQ(t_text_sp(kMono, {0, 50}, "\xFF\xE2\x80", C_TEXT, 100), 3 * t_w(kMono, "\xFF") + 200);
}

TEST_F(Text, AMissingFontIsNamedAndTheOthersStillLoad) {
    const TempDir dir;
    for (const std::string file : {"Orbitron.ttf", "VT323-Regular.ttf", "Glyphor.otf"}) {
        // Copied while the test still works in the source folder, because the path read from is
        // relative.
        put(dir / ("vesk/assets/fonts/" + file), contents("assets/fonts/" + file));
    }
    put(dir / "assets/fonts/Rajdhani.ttf", "not a font");
    // Declared after dir, so the old folder is current again before this one is removed.
    const WorkingIn there(dir.path());

    EXPECT_EQ(printed_by(ui_start), "font missing: Rajdhani.ttf\nfonts missing; run from the vesk/ folder\n");
    EXPECT_EQ(t_text({F_UI, 20}, {0, 50}, "nothing", C_TEXT), 0);
    EXPECT_EQ(pixels_other_than(C_BG), 0);
    EXPECT_DOUBLE_EQ(t_w(kMono, "ab"), 20);
}

}  // namespace
}  // namespace vesk
