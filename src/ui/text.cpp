/*
 * Loads the fonts, then measures, places, shortens and wraps text. Drawing ends in t_text, which
 * takes a baseline: t_mid, t_right and t_center work out a starting point and pass it on, and
 * t_para feeds it the lines from t_wrap. Labels are upper-cased both when drawn and when measured,
 * so that the two widths agree.
 */
#include "ui/text.hpp"

#include "core/text.hpp"
#include "platform/process.hpp"

namespace vesk {
namespace {

/// By font id.
constexpr std::array kFontFiles{"Rajdhani.ttf", "Orbitron.ttf", "VT323-Regular.ttf", "Glyphor.otf"};
constexpr std::array kFontFolders{"assets/fonts/", "vesk/assets/fonts/"};

constexpr double kLabelSpacing = 1.4;

double scaled(const std::array<double, 4>& metric, Font font) {
    // The font id is the index into the metrics; at() throws for an id past the last entry.
    return metric.at(static_cast<std::size_t>(font.id)) * font.size;
}

}  // namespace

bool fonts_load() {
    bool all_loaded = true;
    for (unsigned id = 0; id < kFontFiles.size(); ++id) {
        const auto loads_from = [id](const char* folder) {
            return font_load(FontId{id}, concat(folder, kFontFiles[id]));
        };
        // The folders are tried in order until one works. A missing font does not end the outer
        // loop, so the others are still loaded.
        if (std::ranges::any_of(kFontFolders, loads_from)) continue;
        print_line(concat("font missing: ", kFontFiles[id]));
        all_loaded = false;
    }
    return all_loaded;
}

double t_w(Font font, std::string_view text) {
    return font_width(font, text);
}

double t_cap(Font font) {
    return nearest(scaled(FONT_CAP, font));
}

// y grows downwards, so the baseline lies half a capital's height below the middle. For the label
// font, 13 * 0.643 = 8.36 rounds to 8, which puts it 4 pixels down.
double t_baseline(Font font, double middle) {
    return middle + t_cap(font) / 2;
}

double t_text(Font font, Point at, std::string_view text, Colour colour) {
    if (text.empty()) return 0;
    // px_text is given the point one ascent above the baseline: 14.88 pixels up for F_UI at size
    // 16.
    px_text(font, at.moved(0, -scaled(FONT_ASC, font)), colour, text);
    return t_w(font, text);
}

double t_mid(Font font, Point at, std::string_view text, Colour colour) {
    return t_text(font, {at.x, t_baseline(font, at.y)}, text, colour);
}

double t_right(Font font, Point end, std::string_view text, Colour colour) {
    return t_text(font, end.moved(-t_w(font, text), 0), text, colour);
}

double t_center(Font font, Rect box, std::string_view text, Colour colour) {
    // Nothing is shortened here, so text wider than the box sticks out on both sides.
    return t_mid(font, box.at(nearest((box.w - t_w(font, text)) / 2), nearest(box.h / 2)), text, colour);
}

double t_text_sp(Font font, Point at, std::string_view text, Colour colour, double spacing) {
    if (text.empty()) return 0;
    Point pen = at;
    while (!text.empty()) {
        const std::string_view character = utf8_take(text).bytes;
        // A space only moves the pen on by its width.
        pen.x += (character == " " ? t_w(font, character) : t_text(font, pen, character, colour)) + spacing;
    }
    // The loop adds spacing after the last character too, and it is taken off again to match
    // t_w_sp.
    return pen.x - at.x - spacing;
}

double t_w_sp(Font font, std::string_view text, double spacing) {
    // n characters have n - 1 gaps, so four of them at a spacing of 1.4 add 4.2. Empty text is
    // answered first, as the gap count makes no sense for it.
    return text.empty() ? 0 : t_w(font, text) + spacing * static_cast<double>(utf8_length(text) - 1);
}

double label(Point at, std::string_view text, Colour colour) {
    return t_text_sp(kLabelFont, at, str_upper(text), colour, kLabelSpacing);
}

double label_r(Point end, std::string_view text, Colour colour) {
    return label(end.moved(-label_w(text), 0), text, colour);
}

double label_w(std::string_view text) {
    return t_w_sp(kLabelFont, str_upper(text), kLabelSpacing);
}

std::string t_fit(Font font, double max_width, std::string_view text) {
    // No more than could possibly fit is measured, however long the text.
    const double most = std::ceil(max_width / std::max(1.0, font.size * 0.1)) + 2;
    // Counts on a tenth of the font size per byte: 200 pixels at size 16 allow 125 + 2 = 127
    // bytes. A negative limit becomes 0 here, before the conversion to an unsigned size, which
    // would be undefined for it.
    const double bytes = most > 0 ? std::min(most, static_cast<double>(text.size())) : 0;
    return px_fit(font, max_width, utf8_head(text, static_cast<std::size_t>(bytes)));
}

std::vector<std::string> t_wrap(Font font, std::string_view text, double max_width) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : str_split(text, '\n')) {
        std::string line;
        for (const std::string_view word : str_words(paragraph)) {
            // The length without the new word, to cut the line back to if the word turns out not
            // to fit.
            const std::size_t before = line.size();
            line.append(line.empty() ? "" : " ").append(word);
            // A word alone on its line stays there however wide it is, so no empty line is pushed
            // ahead of it.
            if (before > 0 && t_w(font, line) > max_width) {
                lines.push_back(line.substr(0, before));
                line = word;
            }
        }
        // This also runs for a paragraph without words, which keeps blank lines.
        lines.push_back(std::move(line));
    }
    return lines;
}

double t_para(Font font, Rect box, double line_height, std::string_view text, Colour colour) {
    double height = 0;
    for (const std::string& line : t_wrap(font, text, box.w)) {
        // The first baseline lies one cap height down, so the capitals touch the top of the box.
        t_text(font, box.at(0, t_cap(font) + height), line, colour);
        height += line_height;
    }
    return height;
}

}  // namespace vesk
