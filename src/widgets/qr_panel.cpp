/*
 * Turns a text into rows of modules and paints them as a QR code. qr_draw asks qr_modules, which
 * parses the host's SVG on the first request and keeps the rows under the text for later frames.
 * qr_parse relies on each subpath starting at the corner of a dark module, and takes the module
 * size and the margin from the first one. When the sizes make no sense the rows are empty, and
 * qr_draw then paints nothing.
 */
#include "widgets/qr_panel.hpp"

#include "platform/qr.hpp"
#include "platform/store.hpp"
#include "ui/draw.hpp"

namespace vesk {
namespace key {
constexpr KeyFamily<QrRows> qr{"qr:"};
}

namespace {

// The largest QR code, version 40, has 177 modules to a side.
constexpr double kLargestCode = 177;
constexpr double kQuietModules = 3;

/// What follows the first `mark`; empty when there is none.
std::string_view after(std::string_view text, std::string_view mark) {
    const std::size_t found = text.find(mark);
    return found == std::string_view::npos ? "" : text.substr(found + mark.size());
}

// Reads to the end of the text when `end` is missing, and gives 0 for what is not a number.
double number_before(std::string_view text, char end) {
    return to_number(text.substr(0, text.find(end))).value_or(0);
}

Point corner_of(std::string_view subpath) {
    return {number_before(subpath, ' '), number_before(after(subpath, " "), 'h')};
}

}  // namespace

double svg_num(std::string_view svg, std::string_view name) {
    return number_before(after(svg, concat(name, "=\"")).substr(0, 16), '"');
}

QrRows qr_parse(std::string_view svg) {
    const double width = svg_num(svg, "width");
    // The space before the d keeps an attribute such as id="..." from matching.
    const std::string_view path = after(svg, " d=\"");
    const auto subpaths = str_split(after(path.substr(0, path.find('"')), "M"), 'M');
    const double size = number_before(after(subpaths[0], "h"), 'v');
    if (width <= 0 || size <= 0) return {};

    const double quiet = corner_of(subpaths[0]).x;
    // The margin is taken to be equal on both sides: a width of 29 with a margin of 4 and modules
    // of 1 gives 21.
    const double count = nearest((width - 2 * quiet) / size);
    if (count < 1 || count > kLargestCode) return {};

    const auto side = static_cast<std::size_t>(count);
    QrRows rows(side, std::string(side, '0'));
    for (const std::string_view subpath : subpaths) {
        const Point corner = corner_of(subpath);
        const Point module{nearest((corner.x - quiet) / size), nearest((corner.y - quiet) / size)};
        if (in_rect(module, {0, 0, count, count})) {
            rows[static_cast<std::size_t>(module.y)][static_cast<std::size_t>(module.x)] = '1';
        }
    }
    return rows;
}

const QrRows& qr_modules(std::string_view text) {
    const auto cached = key::qr[text];
    // An empty result is kept as well, so a text that gave no code is not encoded again in each
    // frame.
    if (!st_has(cached)) st_set(cached, qr_parse(qr_svg(text)));
    return st_get(cached);
}

void qr_draw(Rect box, std::string_view text) {
    const QrRows& rows = qr_modules(text);
    if (rows.empty()) return;

    const double modules = static_cast<double>(rows.size()) + 2 * kQuietModules;
    // Whole pixels keep the modules even. For 21 modules and the margins, 27 in all, a box of 200
    // gives 7 pixels each and a plate of 189. The minimum of 1 can make the plate larger than a
    // tiny box.
    const double size = std::max(1.0, std::floor(std::min(box.w, box.h) / modules));
    const double side = size * modules;
    const Rect paper = box.part(std::floor((box.w - side) / 2), std::floor((box.h - side) / 2), side, side);
    fill(paper, C_QR_PLATE);

    Point pen = paper.at(kQuietModules * size, kQuietModules * size);
    for (const std::string& row : rows) {
        // Neighbouring dark modules are filled as one rectangle: "0110111" takes two fills, 2 wide
        // from 1 and 3 wide from 4. A run that reaches the end of the row finds no "0", so the
        // row's size ends it.
        for (std::size_t start = row.find('1'); start != std::string::npos;) {
            const std::size_t end = std::min(row.find('0', start), row.size());
            fill({pen.x + static_cast<double>(start) * size, pen.y, static_cast<double>(end - start) * size, size},
                 C_QR_DARK);
            start = row.find('1', end);
        }
        pen.y += size;
    }
    brackets(paper.inset(-6), 16, C_BLUE);
}

}  // namespace vesk
