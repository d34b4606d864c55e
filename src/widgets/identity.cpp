/*
 * Turns a hash into a small picture and a short code, and breaks or shortens addresses for
 * display, keeping no state between calls. identicon reads its pattern and style through hex_byte
 * and bit_at from two separate runs of four bytes. fingerprint writes the dashed text that
 * draw_fingerprint splits again, and grouped makes the lines that draw_address draws.
 */
#include "widgets/identity.hpp"

#include "core/text.hpp"
#include "ui/draw.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

constexpr int kGridSide = 5;
constexpr int kOwnColumns = 3;  // the other two mirror the first two
// The 15 cells use bits 0 to 14 of the shape, whose last two bytes are left for the hues. In the
// style, bits 0 to 14 choose solid or hollow and 15 to 29 the hue, which fits in its 32 bits.
constexpr int kOwnCells = kGridSide * kOwnColumns;
constexpr std::size_t kGroupSize = 4;

std::array<std::uint8_t, 4> four_bytes(std::string_view hex, std::size_t first) {
    return {hex_byte(hex, first), hex_byte(hex, first + 1), hex_byte(hex, first + 2), hex_byte(hex, first + 3)};
}

void draw_cell(Rect cell, Colour hue, bool solid) {
    if (solid) {
        fill(cell, shade(hue, 0.1));
    } else {
        fill_a(cell, hue, 0.15);
        cross(cell, hue, 0.9);
        outline(cell, hue, 0.9);
    }
}

}  // namespace

// The index counts bytes, not digits: 6 reads digits 12 and 13. A lone last digit gives 0 as well.
std::uint8_t hex_byte(std::string_view hex, std::size_t index) {
    const std::string_view pair = substr(hex, 2 * index, 2);
    return pair.size() == 2 ? static_cast<std::uint8_t>(hex_to_number(pair)) : 0;
}

// Bit 10 is bit 2 of byte 1. `n` must lie from 0 to 31; from 32 on, at() throws.
bool bit_at(const std::array<std::uint8_t, 4>& bytes, int n) {
    return (bytes.at(n / 8) >> n % 8 & 1) != 0;
}

void identicon(Point at, double size, std::string_view hash) {
    const auto shape = four_bytes(hash, 0);
    const auto style = four_bytes(hash, 6);
    // Two to five places apart on the rainbow, so never the same.
    const Colour first_hue = lift(roygbiv(shape[2]), 0.12);
    const Colour second_hue = lift(roygbiv(shape[2] + 2 + shape[3] % 4), 0.12);

    const Rect box{at.x, at.y, size, size};
    plate(box, C_BG_DEEP, C_LINE_SOFT);
    brackets(box.inset(-1), std::max(4.0, std::floor(size / 6)), first_hue);

    const Rect inner = box.inset(std::max(3.0, std::floor(size / 8)));
    // Cells are whole pixels wide, and what is left over is shared out. A size of 64 leaves 48
    // inside, so the pitch is 9, the grid 45 and the margin 1.
    const double pitch = std::floor(inner.w / kGridSide);
    const double margin = std::floor((inner.w - kGridSide * pitch) / 2);
    const auto cell = [&](int column, int row) {
        return inner.part(margin + column * pitch, margin + row * pitch, pitch, pitch).inset(1);
    };

    bool empty = true;
    for (int k = 0; k < kOwnCells; ++k) {
        if (!bit_at(shape, k)) continue;
        empty = false;
        const int row = k / kOwnColumns;
        const int column = k % kOwnColumns;
        const Colour hue = bit_at(style, kOwnCells + k) ? second_hue : first_hue;
        draw_cell(cell(column, row), hue, bit_at(style, k));
        // Columns 0 and 1 mirror to 4 and 3. Column 2 mirrors to itself and is skipped, since a
        // second pass would deepen its translucent fill.
        if (const int mirror = kGridSide - 1 - column; mirror != column)
            draw_cell(cell(mirror, row), hue, bit_at(style, k));
    }
    // A hash whose first 15 bits are all zero, an empty one included, still gets a mark in the
    // middle cell.
    if (empty) fill(cell(2, 2), first_hue);
}

std::string fingerprint(std::string_view hash) {
    return concat(substr(hash, 0, 4), "-", substr(hash, 4, 4), "-", substr(hash, 8, 4), "-", substr(hash, 12, 4));
}

double draw_fingerprint(Point at, double size, std::string_view fingerprint, Colour colour) {
    const auto groups = str_split(fingerprint, '-');
    Point pen = at;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The dash is not drawn as text: a dot 3 wide with 6 pixels on either side makes up the 15
        // between groups.
        if (i > 0) {
            fill({pen.x + 6, pen.y - nearest(size * 0.22), 3, 3}, C_TEXT_FAINT);
            pen.x += 15;
        }
        const double width = nearest(t_text({F_MONO, size}, pen, groups[i], colour));
        fill({pen.x, pen.y + 4, width, 2}, shade(roygbiv(hex_to_number(groups[i])), 0.15));
        pen.x += width;
    }
    return pen.x - at.x;
}

std::vector<std::string> grouped(std::string_view text, int per_line) {
    std::vector<std::string> lines;
    for (int count = 0; !text.empty(); ++count) {
        const std::string_view group = utf8_head(text, kGroupSize);
        text.remove_prefix(group.size());
        // The first group has to open a line even when per_line is not positive, because the other
        // branch needs a last line to append to. With two per line, "abcdefghij" gives "abcd efgh"
        // and "ij".
        if (count == 0 || (per_line > 0 && count % per_line == 0)) {
            lines.emplace_back(group);
        } else {
            lines.back().append(" ").append(group);
        }
    }
    return lines;
}

void draw_address(Point at, double size, double line_height, const std::vector<std::string>& lines) {
    for (const std::string& text : lines) {
        t_text({F_MONO, size}, at, text, C_TEXT_STRONG);
        at.y += line_height;
    }
}

std::string short_mid(std::string_view text, std::size_t head, std::size_t tail) {
    // The extra 1 stands for the ellipsis, which would otherwise replace a single byte. With a
    // head of 6 and a tail of 4, 11 bytes stay whole and 12 are cut.
    if (text.size() <= head + tail + 1) return std::string(text);
    return concat(utf8_head(text, head), "…", utf8_tail(text, tail));
}

}  // namespace vesk
