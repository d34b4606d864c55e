/*
 * Checks the larger visual widgets by sampling the canvas at chosen pixels, and their helpers by
 * plain values. Some tests draw straight onto the canvas, others through a scene given to show. A
 * QR code is also read back by the zbar library, which ties the parsing of modules to the picture
 * as a whole. The torus tests feed walk traces into a trail kept in the shared state under a key,
 * then look at its points, its head or the drawn vertices, so feeding comes before drawing.
 */
#include <zbar.h>

#include "core/demo.hpp"
#include "screens/onboarding/side_panel.hpp"
#include "support/frames.hpp"
#include "ui/text.hpp"
#include "widgets/blocks.hpp"
#include "widgets/identity.hpp"
#include "widgets/qr_panel.hpp"
#include "widgets/strength.hpp"
#include "widgets/torus.hpp"
#include "widgets/word_grid.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Visuals : public WidgetTest {};

TEST(Strength, RisesWithLengthAndKindsOfCharacters) {
    // The shortest passwords of these characters that are fair, strong and excellent.
    const std::vector<std::pair<std::string, std::array<std::size_t, 3>>> cases{
        {"7", {11, 15, 20}}, {"a7", {10, 13, 16}}, {"aé", {10, 13, 16}}, {"aA7", {10, 12, 16}}, {"aA7 ", {10, 11, 14}}};
    for (const auto& [characters, shortest] : cases) {
        for (std::size_t length = 9; length <= 21; ++length) {
            // Counts how many of the three lengths are reached. For "a7" at 13 bytes these are 10
            // and 13, so the score is 1 + 2 = 3; below 10 bytes it is 0 whatever the characters.
            const auto reached =
                std::ranges::count_if(shortest, [length](std::size_t least) { return length >= least; });
            // Padding with the first character adds length but no new kind. The length is in
            // bytes, so "é" counts as two.
            const std::string password = characters + std::string(length - characters.size(), characters[0]);
            EXPECT_EQ(pw_strength(password), length < 10 ? 0 : 1 + reached) << password;
        }
    }
}

TEST_F(Visuals, TheMeterLightsItsScoreInItsColour) {
    const auto borders = [this](std::string_view password) {
        show([password] { strength_meter({0, 100, 600, 8}, password); });
        // One sample in each of the four segments, the first three of which start 127 apart.
        return std::vector{pixel(0, 100), pixel(127, 100), pixel(254, 100), pixel(503, 100)};
    };
    EXPECT_THAT(borders(""), testing::Each(C_LINE_SOFT));
    // A short password scores 0 like an empty one, but still lights one segment so that the user
    // sees a verdict.
    EXPECT_THAT(borders("short"), ElementsAre(C_METER_R, C_LINE_SOFT, C_LINE_SOFT, C_LINE_SOFT));
    EXPECT_EQ(place_of("TOO SHORT"), (Point{516, 108}));
    EXPECT_THAT(borders("letters123"), ElementsAre(C_METER_Y, C_METER_Y, C_LINE_SOFT, C_LINE_SOFT));
    EXPECT_THAT(borders(kPassword), testing::Each(C_METER_G));
}

TEST_F(Visuals, ACalloutIsAsTallAsItsBody) {
    for (const auto& [body, height] : {std::pair{"", 30}, {"  ", 64}, {"one\n\ntwo", 104}}) {
        // A body of spaces still takes a line, while an empty one takes none. Each further line
        // adds 20, so three lines, the blank one included, give 64 + 2 * 20 = 104.
        EXPECT_EQ(callout({0, 0}, 300, C_BLUE, Icon::Info, "Title", body), height);
    }
}

TEST_F(Visuals, AKeyValueRowShortensAValueThatWouldReachItsKey) {
    struct Case {
        std::string value;
        bool mono;
        bool shortened;
    };
    std::string wide;  // as many as a memo takes
    // Each character takes three bytes, so this makes 63.
    for (int i = 0; i < 21; ++i) wide += "漢";
    const double key_end = 100 + label_w("Memo");
    for (const auto& [value, mono, shortened] : {Case{std::string(64, 'W'), false, true},
                                                 {wide, false, true},
                                                 {std::string(30, '8'), true, true},
                                                 {"invoice 2291", false, false}}) {
        SCOPED_TRACE(value);
        show([&text = value, in_mono = mono] { kv({100, 100}, 200, "Memo", text, C_TEXT, in_mono); });
        // Keys are drawn in upper case, and the start of the value has to follow directly as the
        // next text.
        EXPECT_TRUE(shows(concat("MEMO", utf8_head(value, 3))));
        EXPECT_EQ(static_cast<bool>(shows(value)), !shortened);
        EXPECT_EQ(static_cast<bool>(shows("…")), shortened);
        EXPECT_EQ(pixels_other_than(C_BG, {key_end + 1, 100, 14, 28}), 0);  // a gap between the two
    }
}

TEST_F(Visuals, TheWidestWordIsNotCutByTheNextCell) {
    // The same word in every cell gives the first cell a neighbour that is drawn too. What is left
    // at columns 112 and 113 shows that the word still reaches that far.
    word_grid({0, 0, 442, kWordGridHeight}, Phrase(PHRASE_WORDS, "mushroom"), C_VIOLET);
    EXPECT_GT(pixels_other_than(C_BG_DEEP, {112, 10, 2, 20}), 0);
}

TEST_F(Visuals, AnIdenticonFollowsFromItsHash) {
    const auto grid = [](std::string_view hash) {
        identicon({0, 0}, 128, hash);
        std::vector<std::string> rows(5);
        for (int cell = 0; cell < 25; ++cell) {
            const Colour corner = pixel(17 + 19 * (cell % 5), 17 + 19 * (cell / 5));
            // Hatching blends the hue with the background, so the exact colour can't be compared.
            // The first hue has more green than blue and the second has more blue, which is enough
            // to tell them apart. The solid colours below override this guess.
            char mark = c_g(corner) > c_b(corner) ? 'H' : 'h';  // hatched, in the first hue or in the second
            if (corner == Colour{0x52BA74}) mark = 'S';
            if (corner == Colour{0x566BC7}) mark = 's';
            if (corner == Colour{0xEF604F}) mark = 'R';
            rows[cell / 5] += corner == C_BG_DEEP ? '.' : mark;
        }
        return rows;
    };
    // Each row reads the same from both ends, as the right side mirrors the left.
    EXPECT_THAT(grid("0f1e2d3c4b5a69788796"), ElementsAre("ShhhS", "s...s", ".....", "HhshH", "S...S"));
    // A hash of one digit still gives a picture, with just the middle cell filled. It is drawn
    // over the former one, so the dots also show that the old cells were painted over.
    EXPECT_THAT(grid("f"), ElementsAre(".....", ".....", "..R..", ".....", "....."));
}

TEST_F(Visuals, AFingerprintColoursEachGroupByItsValue) {
    EXPECT_EQ(fingerprint("0f1e2d3c4b5a69788796"), "0f1e-2d3c-4b5a-6978");
    // All three dashes stay even where the hash runs out, so the last two groups are empty here.
    EXPECT_EQ(fingerprint("0f1e2d"), "0f1e-2d--");
    // The result is the width drawn: 40 for a group of four digits and 15 for a dash. Column 39 is
    // thus the last of the first group and 55 the first of the second.
    EXPECT_EQ(draw_fingerprint({0, 50}, 25, "0f1e-2d3c", C_TEXT), 40 + 15 + 40);
    EXPECT_EQ(pixel(39, 54), Colour{0x8347B6});
    EXPECT_EQ(pixel(55, 55), Colour{0xD2B83C});
    EXPECT_EQ(draw_fingerprint({0, 90}, 25, "---", C_TEXT), 45);
}

TEST(Addresses, AreGroupedAndShortened) {
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
    EXPECT_THAT(grouped(alphabet, 3), ElementsAre("abcd efgh ijkl", "mnop qrst uvwx", "yz"));
    EXPECT_THAT(grouped("abcdefgh", 2), ElementsAre("abcd efgh"));
    // Zero groups to a line means no limit, so everything stays on one line.
    EXPECT_THAT(grouped("abcdefghi", 0), ElementsAre("abcd efgh i"));
    EXPECT_THAT(grouped("", 3), IsEmpty());
    EXPECT_EQ(short_mid(alphabet, 6, 4), "abcdef…wxyz");
    // Six, the ellipsis and four would take 11 places, as many as the text itself, so nothing is
    // cut.
    EXPECT_EQ(short_mid("abcdefghijk", 6, 4), "abcdefghijk");
}

TEST(QrParsing, ReadsTheModulesOrNothing) {
    const std::string path = R"( d="M4 4h1v1h-1zM6 4h1v1h-1zM5 5h1v1h-1zM4 6h1v1h-1zM6 6h1v1h-1zM3 4h1vM7 7h1v")";
    // Modules start 4 units in, so a width of 11 leaves 3 modules of one unit. The last two moves
    // of the path, at 3 and at 7, fall outside these and are ignored. In the third picture the
    // modules are 2 units wide: (14 - 8) / 2 is 3 again.
    for (const std::string& svg : {R"(width="11")" + path, R"(width="10.5")" + path,
                                   std::string(R"(width="14" d="M4 4h2vM8 4h2vM6 6h2vM4 8h2vM8 8h2v")")}) {
        EXPECT_THAT(qr_parse(svg), ElementsAre("101", "010", "101")) << svg;
    }
    // No width, a stroke width ahead of it, an enormous width, no path, and modules of no size all
    // give an empty result.
    for (const std::string& svg : {path, R"(stroke-width="2" width="11")" + path, R"(width="1e15")" + path,
                                   std::string(R"(width="11")"), std::string(R"(width="11" d="M4 4h0v0")")}) {
        EXPECT_THAT(qr_parse(svg), IsEmpty()) << svg;
    }
}

TEST_F(Visuals, TheQrPanelScans) {
    for (const std::string& text : {std::string(MOCK_ADDR), "vsk1" + std::string(116, 'Q')}) {
        canvas_resize(400, 400);
        qr_draw({30, 20, 332, 366}, text);
        std::vector<std::uint8_t> grey;
        // The green byte serves as the grey value. The list has to outlive the image, which reads
        // it in place.
        for (const std::uint32_t value : canvas_image().pixels) grey.push_back(value >> 8 & 0xFF);

        zbar::Image image(400, 400, "Y800", grey.data(), grey.size());
        zbar::ImageScanner scanner;
        // Asserted rather than expected, because the next line needs a symbol to read.
        ASSERT_EQ(scanner.scan(image), 1);
        EXPECT_EQ(image.symbol_begin()->get_data(), text);
    }
}

TEST_F(Visuals, TheQrPlateIsCentredWithAQuietZoneOfThreeModules) {
    // 21 modules and 6 of quiet zone in the smaller side, 260: modules of 9, a plate of 243 at (128, 208).
    show([] { qr_draw({100, 200, 300, 260}, "vsk"); });
    ASSERT_EQ(qr_modules("vsk").size(), 21U);
    // The quiet zone is 3 * 9 = 27, so the first module starts at 128 + 27 = 155. The corner
    // pattern is 7 modules wide and ends at 155 + 63 - 1 = 217. The brackets stand 6 outside the
    // plate and have arms of 16, from 122 to 137.
    const std::vector<std::pair<Point, Colour>> expected{
        {{128, 208}, C_QR_PLATE}, {{370, 450}, C_QR_PLATE}, {{127, 300}, C_BG},      {{371, 300}, C_BG},
        {{154, 235}, C_QR_PLATE}, {{155, 235}, C_QR_DARK},  {{217, 243}, C_QR_DARK}, {{218, 243}, C_QR_PLATE},
        {{122, 202}, C_BLUE},     {{137, 202}, C_BLUE},     {{138, 202}, C_BG},      {{376, 456}, C_BLUE},
        {{122, 217}, C_BLUE},     {{122, 218}, C_BG},       {{361, 456}, C_BLUE},    {{360, 456}, C_BG},
    };
    for (const auto& [at, colour] : expected) {
        EXPECT_EQ(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), colour) << at;
    }
}

TEST_F(Visuals, ATrailTakesEverySixthStepOfEachNewTrace) {
    const Trail& trail = st_get(key::tz);
    std::uint32_t word = 0;
    // Steps 0, 6, 12 and so on are taken, and the last one too if it isn't among them: 24 steps
    // give 0, 6, 12, 18 and 23.
    for (const auto& [length, points] : {std::pair{1, 1U}, {7, 2U}, {24, 5U}, {64, 12U}, {0, 0U}}) {
        std::vector<WalkStep> trace(length);
        for (WalkStep& step : trace) step.x = word++;
        const std::size_t before = trail.points.size();
        tz_feed(key::tz, trace, 0);
        // The same trace again, as on a later frame, must add no points.
        tz_feed(key::tz, trace, 1);
        EXPECT_EQ(trail.points.size() - before, points);
    }
    EXPECT_EQ(tz_head(key::tz), WalkStep{.x = word - 1});
}

TEST_F(Visuals, AFullTrailReplacesItsOldestPoint) {
    // The shift leaves 0 or the top bit, in turn, so each trace differs from the one before and is
    // taken as new. One more than the capacity is fed, which pushes out the point born at 0.
    for (std::uint32_t i = 0; i <= TZ_CAP; ++i) tz_feed(key::tz, std::array{WalkStep{.x = i << 31}}, i);
    const Trail& trail = st_get(key::tz);
    EXPECT_EQ(trail.points.size(), TZ_CAP);
    EXPECT_EQ(trail.by_age(0).born, 1);
    // The oldest point left has x at half the 32-bit range, half a turn, where the cosine is -1.
    EXPECT_DOUBLE_EQ(trail.by_age(0).position.x, -TZ_R);
    EXPECT_EQ(trail.by_age(TZ_CAP - 1).born, 640);
}

TEST(Torus, ColoursAStepByItsTwistAndTopBit) {
    std::vector<Colour> colours;
    // Adding 1 to 0x7FFFFFFF sets the top bit. Twist and bit together count from 0 to 7, and the
    // eighth colour is the first again.
    for (std::uint32_t i = 0; i < 8; ++i) colours.push_back(twist_color(i / 2, 0x7FFFFFFF + i % 2));
    EXPECT_THAT(colours, ElementsAre(C_RED, C_ORANGE, C_YELLOW, C_GREEN, C_BLUE, C_INDIGO, C_VIOLET, C_RED));
}

TEST(Torus, ProjectsFromFourDimensions) {
    struct Case {
        double t;
        Point4 point;
        Projected expected;
    };
    for (const auto& [t, point, expected] : {Case{0, {0.5, 0.5, 0.5, -0.5}, {{119.968, 89.910}, 0.353}},
                                             {0, {TZ_R, 0, TZ_R, 0}, {{135.385, 114.429}, 0.316}},
                                             {10, {0.5, 0.5, 0.5, -0.5}, {{117.188, 151.118}, 0.345}}}) {
        const Projected projected = tz_project(tz_view(t, {100, 100}, 100), point);
        EXPECT_NEAR(projected.at.x, expected.at.x, 1e-3);
        EXPECT_NEAR(projected.at.y, expected.at.y, 1e-3);
        EXPECT_NEAR(projected.depth, expected.depth, 1e-3);
    }
}

TEST_F(Visuals, OnlyALiveWalkLightsItsVertex) {
    // The top two bits of w are both set, which selects V3.
    tz_feed(key::tz, std::array{WalkStep{.w = 3U << 30}}, 0);
    for (const bool live : {true, false}) {
        show([live] { tz_draw(key::tz, {100, 100, 400, 400}, 1, {.live = live}); });
        EXPECT_EQ(colour_of("V3"), Colour{live ? 0x9B7AB8U : 0x7B42ABU});
        EXPECT_EQ(colour_of("V2"), Colour{0x7B42AB});
    }
}

TEST_F(Visuals, TheDecorationWalksTheSameWayInEveryRun) {
    ob_feed_deco(0);
    EXPECT_EQ(tz_head(key::deco), (WalkStep{0x26C08123, 0x5B31986B, 0, 0xCAB15ECE, 0}));
    ob_feed_deco(1);
    // The second step continues from the first, so the order of the two calls is part of what is
    // pinned here.
    EXPECT_EQ(tz_head(key::deco), (WalkStep{0x4C5DBCDF, 0x58D99A27, 0, 0x0244A48C, 1}));
}

}  // namespace
}  // namespace vesk
