/*
 * Drives text fields and controls through simulated input and checks both the stored value and
 * what each widget reports to its caller. The field tests share one field, "f", which edit clears,
 * focuses and puts on screen; its results add up in the fixture's counters over the frames that
 * follow. The control tests keep the value in the test itself and feed it back on the next frame,
 * as the widgets return a value just when the user changes it.
 */
#include "widgets/field.hpp"

#include "support/frames.hpp"
#include "ui/focus.hpp"
#include "widgets/controls.hpp"

namespace vesk {
namespace {

using testing::ElementsAre;

TEST(Filter, KeepsWhatEachKindAccepts) {
    struct Case {
        FieldKind kind;
        std::string text;
        std::string kept;
    };
    // Refused characters are dropped before the length is counted, so "123" takes no room from the
    // 16 letters of a word. Limits are in bytes and a character is not split: "≈" takes three,
    // which would bring the memo to 65, but fits the password exactly at 128, leaving no room for
    // "!".
    const std::vector<Case> cases{
        {FieldKind::Amount, "1.2.3", "1.23"},
        {FieldKind::Amount, "-1,5", "15"},
        {FieldKind::Amount, std::string(25, '9'), std::string(20, '9')},
        {FieldKind::Word, "Hello1 é", "hello"},
        {FieldKind::Word, "123" + std::string(20, 'A'), std::string(16, 'a')},
        {FieldKind::Address, "aB-12.cd", "aB12cd"},
        {FieldKind::Memo, std::string(62, 'x') + "≈", std::string(62, 'x')},
        {FieldKind::Password, std::string(125, ' ') + "≈!", std::string(125, ' ') + "≈"},
    };
    for (const auto& [kind, text, kept] : cases) EXPECT_EQ(tf_filter(kind, text), kept);
}

class Field : public WidgetTest {
protected:
    void edit(FieldKind kind, double reserve = 0) {
        // Clearing first matters where a test calls this twice, since the text of the former kind
        // would still be there. The counters are not reset.
        tf_clear("f");
        focus_set("f");
        show([this, kind, reserve] {
            const FieldResult result = field("f", {100, 100, 300, 44}, C_BLUE, {kind, "placeholder", reserve});
            changes += result.changed ? 1 : 0;
            spaces += result.space ? 1 : 0;
            pasted += result.pasted;
        });
    }

    int changes = 0;
    int spaces = 0;
    std::string pasted;
};

TEST_F(Field, ASelectionIsReplacedByWhateverComesNext) {
    edit(FieldKind::Text);
    type("old");
    // The ends are trimmed, and the carriage return and the line feed become a space each, hence
    // two spaces in the middle.
    paste("  alpha\r\nbeta ");
    EXPECT_EQ(tf_get("f"), "oldalpha  beta");
    ctrl(KeyName::A);
    EXPECT_EQ(pixel(113, 112), C_SEL);
    type("xy");
    EXPECT_EQ(tf_get("f"), "xy");
    ctrl(KeyName::A);
    paste("pasted");
    EXPECT_EQ(tf_get("f"), "pasted");
    ctrl(KeyName::A);
    backspace();
    EXPECT_TRUE(shows("placeholder"));
}

TEST_F(Field, OnlyTheUsersOwnEditingIsAChange) {
    edit(FieldKind::Amount);
    tf_set("f", "12");
    // An amount refuses the letter, so the text stays as it was and no change is reported; nor
    // does tf_set count as one.
    type("x");
    EXPECT_EQ(changes, 0);
    backspace();
    EXPECT_EQ(tf_get("f"), "1");
    EXPECT_EQ(changes, 1);
}

TEST_F(Field, AWordFieldReportsSpacesAndPhrasesWithoutKeepingThem) {
    edit(FieldKind::Word);
    type("Ab ");
    paste("Cd");
    // A single word is both reported and typed in, in lower case. A paste with a space in it is
    // reported but leaves the field alone, and its space does not count as a typed one.
    paste("one two");
    EXPECT_EQ(tf_get("f"), "abcd");
    EXPECT_EQ(spaces, 1);
    EXPECT_EQ(pasted, "Cdone two");
}

TEST_F(Field, APasswordIsNeitherDrawnNorCopied) {
    edit(FieldKind::Password);
    type("hunter2");
    ctrl(KeyName::C);
    EXPECT_FALSE(shows("hunter2"));
    EXPECT_EQ(desktop.clipboard, "");

    edit(FieldKind::Memo);
    type("a memo");
    ctrl(KeyName::C);
    EXPECT_EQ(desktop.clipboard, "a memo");
    EXPECT_TRUE(shows("Text copied to clipboard"));
}

TEST_F(Field, AMegabyteOfAnythingIsCutToTheLimit) {
    std::string megabyte;
    // The product wraps at 32 bits and its top byte gives a scattered but repeatable sequence.
    // Setting the lowest bit keeps out zero bytes and spaces, which are even.
    for (unsigned i = 0; megabyte.size() < 1 << 20; ++i) megabyte += static_cast<char>(i * 2'654'435'761U >> 24 | 1);
    std::erase_if(megabyte, [](char byte) { return byte == '\r' || byte == '\n'; });
    for (const FieldKind kind : {FieldKind::Text, FieldKind::Password, FieldKind::Memo, FieldKind::Amount,
                                 FieldKind::Word, FieldKind::Address}) {
        edit(kind);
        paste(megabyte);
        // The text may end up to 3 bytes short, because a character of several bytes that does not
        // fit is left out whole.
        EXPECT_GE(tf_get("f").size(), tf_max(kind) - 3);
        EXPECT_LE(tf_get("f").size(), tf_max(kind));
        EXPECT_EQ(text_get(), tf_get("f"));
    }
}

TEST_F(Field, ALongTextSlidesClearOfTheReserve) {
    edit(FieldKind::Address, 44);
    type(std::string(100, 'w'));
    // The hundred letters are 880 wide, so the text starts at -540 and ends at 340. The 56 are the
    // reserve of 44 and 12 more.
    EXPECT_EQ(place_of("www").x + 880, 400 - 56 - 4);
    EXPECT_EQ(pixels_other_than(C_BG_DEEP, {344, 110, 50, 24}), 0);
}

class Controls : public WidgetTest {};

TEST_F(Controls, ASliderHoldsTheMouseUntilItIsLetGo) {
    double value = 0.5;
    bool on = false;
    bool hovered_toggle = false;
    show([&] {
        value = slider("s", {100, 100, 200, 20}, value, C_YELLOW).value_or(value);
        if (toggle({500, 100}, on, "Caption", C_YELLOW)) on = !on;
        hovered_toggle = hovered_toggle || pixel(511, 100) == C_LINE;
    });
    click({250, 110});
    // (250 - 100) / 200 is 0.75.
    EXPECT_EQ(value, 0.75);
    input_button(true, {150, 110});
    hover({510, 110});
    wait(0.1);
    EXPECT_EQ(value, 1);
    // This has to be checked before the click on the caption, because the flag stays set once the
    // toggle has looked hovered.
    EXPECT_FALSE(hovered_toggle);
    input_button(false, {510, 110});
    drag({50, 110}, {150, 110});  // begun outside the track
    EXPECT_EQ(value, 1);

    click("Caption");
    click({700, 110});
    EXPECT_TRUE(on);
}

TEST_F(Controls, AStepperStopsAtItsBounds) {
    std::vector<int> values{2};
    show([&] {
        if (const auto value = stepper({0, 0}, values.back(), 1, 3, C_YELLOW)) values.push_back(*value);
    });
    // The second click at 120 finds the value at 3 already, 60 lies between the two buttons, and
    // the last click finds it at 1, so these three report nothing.
    for (const double x : {120, 120, 60, 10, 10, 10}) click({x, 10});
    EXPECT_THAT(values, ElementsAre(2, 3, 2, 1));
}

TEST_F(Controls, SegmentsShareTheWidthOrFitTheirTexts) {
    const std::array<std::string_view, 5> options{"a", "b", "c", "a long one", "e"};
    std::vector<std::size_t> clicked;
    show([&] {
        if (const auto index = segmented({0, 0}, 300, options, 0, C_VIOLET)) clicked.push_back(*index);
        if (const auto index = segmented({0, 100}, 0, options, 0, C_VIOLET)) clicked.push_back(*index);
    });
    // Five segments of 55 with gaps of 6 make 299. Column 54 is the last of the first segment, 55
    // falls into the gap and 61 starts the second.
    for (const double x : {54, 55, 61, 298}) click({x, 10});
    click({200, 110});
    EXPECT_THAT(clicked, ElementsAre(0, 1, 4, 3));
}

}  // namespace
}  // namespace vesk
