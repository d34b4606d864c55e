/*
 * Turns lines of UTF-8 text into placed glyph bitmaps with FreeType, and measures text by the same
 * advances. Loading fills a slot for the font's id; measuring and drawing look that slot up, then
 * walk the text one character at a time. Drawing paints nothing here: it appends glyph placements
 * to a list shared through `redraw` and records one command for the run. Those placements point
 * into the bitmap cache of their face, so cached bitmaps must stay in place, even after another
 * font is loaded under the same id.
 */
#include "platform/fonts.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/text.hpp"
#include "platform/raster.hpp"
#include "platform/redraw.hpp"

namespace vesk {
namespace {

using raster::surface;

constexpr double kLargestSize = 512;
/// Glyphs stand on quarter pixels along the line, which keeps their spacing even.
constexpr int kPhases = 4;
/// FreeType's unit of length.
constexpr int kPerPixel = 64;
/// Keeps a position exactly between two others from rounding either way with the last bit of a sum.
constexpr double kNudge = 1e-6;

// Advances are kept free of any size, so one lookup serves a font at every size.
struct Glyph {
    FT_UInt index = 0;
    double advance = 0;  ///< in ems
};

using Bitmap = raster::GlyphImage;

FT_Library library() {
    static const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> instance(
        [] {
            FT_Library made = nullptr;
            FT_Init_FreeType(&made);
            return made;
        }(),
        FT_Done_FreeType);
    return instance.get();
}

// Owns one FreeType face, with a table of its ASCII glyphs and a cache of rendered bitmaps that
// only grows.
class Face {
public:
    explicit Face(FT_Face face) : face_(face, FT_Done_Face) {
        for (char32_t code = 0; code < ascii_.size(); ++code) ascii_[code] = look_up(code);
    }

    double ascent() const { return static_cast<double>(face_->ascender) / face_->units_per_EM; }

    /// Takes the first character off the text.
    Glyph take_glyph(std::string_view& text) const {
        // The text must not be empty. A byte below 128 is a whole character and comes from the
        // table; anything else is decoded, which may take several bytes off.
        const auto byte = static_cast<unsigned char>(text[0]);
        if (byte >= ascii_.size()) return look_up(utf8_take(text).code);
        text.remove_prefix(1);
        return ascii_[byte];
    }

    /// A glyph's bitmap, and the box it takes relative to the pen, which can be read without touching the bitmap.
    struct Found {
        const Bitmap* bitmap = nullptr;
        raster::Box box;
    };

    Found bitmap(FT_UInt index, double size, int phase) {
        const auto fixed_size = static_cast<FT_F26Dot6>(nearest(size * kPerPixel));
        // The size in 64ths of a pixel fills the upper half, glyph and phase the lower. Size 16,
        // glyph 36 and phase 2 give 1024 above and 36 * 4 + 2 = 146 below.
        const std::uint64_t key = static_cast<std::uint64_t>(fixed_size) << 32 | (index * kPhases + phase);
        // Looking in the map for every glyph of every frame would cost more than drawing them.
        Recent& recent = recent_[key * 0x9E3779B97F4A7C15 >> (64 - kRecentBits)];
        // The null test matters because an unused slot has key 0, which glyph 0 at phase 0 shares
        // when the size rounds to nothing. Keys that fall on one slot overwrite each other there,
        // but the map still holds both bitmaps.
        if (recent.found.bitmap != nullptr && recent.key == key) return recent.found;
        // A glyph that fails to render leaves its blank entry in the map, so it is not tried
        // again.
        const auto [entry, is_new] = bitmaps_.try_emplace(key);
        if (is_new) entry->second = render(index, fixed_size, phase);
        recent = {key, {&entry->second, entry->second.box}};
        return recent.found;
    }

private:
    // A character that the font lacks gets index 0, the font's missing-glyph shape. The advance
    // comes in font units: 1024 of 2048 units per em is 0.5.
    Glyph look_up(char32_t code) const {
        const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &advance);
        return {index, static_cast<double>(advance) / face_->units_per_EM};
    }

    Bitmap render(FT_UInt index, FT_F26Dot6 size, int phase) {
        // Unhinted: the layout centres text by its true cap height, and hinting blurs the pixel font's c into an o.
        if (FT_Set_Char_Size(face_.get(), 0, size, 0, 0) != 0 ||
            FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
            return {};
        }
        FT_GlyphSlot slot = face_->glyph;
        // The shift has to come before rendering, while the glyph is still an outline. Phase 3
        // moves it 3 * 64 / 4 = 48 units, three quarters of a pixel.
        FT_Outline_Translate(&slot->outline, phase * kPerPixel / kPhases, 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

        const auto columns = static_cast<int>(slot->bitmap.width);
        const auto rows = static_cast<int>(slot->bitmap.rows);
        const int padded = (columns + 3) / 4 * 4;
        // Rows are padded to a multiple of four, 5 columns to 8, and the extra weights stay zero.
        // FreeType counts the bitmap's top upwards from the baseline but the box counts down: a
        // top of 10 with 12 rows spans -10 to 2.
        Bitmap made{{slot->bitmap_left, -slot->bitmap_top, slot->bitmap_left + padded, rows - slot->bitmap_top},
                    std::vector<raster::Weight>(static_cast<std::size_t>(padded) * rows)};
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                const raster::Weight cover = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
                made.weights[y * padded + x] = cover + cover / 128;  // 255 becomes solid
            }
        }
        return made;
    }

    std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> face_;
    std::array<Glyph, 128> ascii_;
    std::unordered_map<std::uint64_t, Bitmap> bitmaps_;  // whose elements stay where they are

    static constexpr int kRecentBits = 10;
    struct Recent {
        std::uint64_t key = 0;
        Found found;
    };
    std::array<Recent, std::size_t{1} << kRecentBits> recent_{};
};

/// A frame may still show the glyphs of a face that has been replaced, so none is ever released.
std::vector<std::unique_ptr<Face>>& replaced_faces() {
    static std::vector<std::unique_ptr<Face>> kept;
    return kept;
}

// Statics are destroyed in reverse order of their making: these faces go first, then the replaced
// ones, then the library.
std::vector<std::unique_ptr<Face>>& faces() {
    // The library is made first, so that it is released after the faces.
    static std::vector<std::unique_ptr<Face>> loaded =
        (library(), replaced_faces(), std::vector<std::unique_ptr<Face>>{});
    return loaded;
}

// Null for an id never loaded, an empty slot, or a size that is zero, negative, too large or not a
// number.
Face* face_of(Font font) {
    const auto index = static_cast<std::size_t>(font.id);
    const bool usable = index < faces().size() && font.size > 0 && font.size <= kLargestSize;
    return usable ? faces()[index].get() : nullptr;
}

TextObserver text_observer;

}  // namespace

// The old face leaves its slot before the new file is opened, so a failed load leaves the id empty
// rather than on its former font. Ids skipped by the resize hold null.
bool font_load(FontId id, const std::string& path) {
    const auto index = static_cast<std::size_t>(id);
    if (index >= faces().size()) faces().resize(index + 1);
    if (faces()[index]) replaced_faces().push_back(std::move(faces()[index]));

    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) != 0) return false;
    if (!FT_IS_SCALABLE(face)) {
        // No `Face` owns the handle yet, so it is released by hand.
        FT_Done_Face(face);
        return false;
    }
    faces()[index] = std::make_unique<Face>(face);
    return true;
}

double font_width(Font font, std::string_view text) {
    const Face* face = face_of(font);
    double ems = 0;
    while (face != nullptr && !text.empty()) ems += face->take_glyph(text).advance;
    return face == nullptr ? 0 : ems * font.size;
}

std::string px_fit(Font font, double max_width, std::string_view text) {
    if (font_width(font, text) <= max_width) return std::string(text);

    constexpr std::string_view kEllipsis = "…";
    // With 50 pixels, an ellipsis of 10 and characters of 15, room runs 40, 25, 10, -5: two
    // characters are kept. When the ellipsis alone does not fit, the result is empty.
    double room = max_width - font_width(font, kEllipsis);
    if (!(room >= 0)) return "";
    std::string fitted;
    while (!text.empty()) {
        const std::string_view next = utf8_take(text).bytes;
        room -= font_width(font, next);
        if (room < 0) break;
        fitted += next;
    }
    return fitted.append(kEllipsis);
}

void px_text(Font font, Point top_left, Colour colour, std::string_view text) {
    Face* face = face_of(font);
    if (face == nullptr) return;

    // Baselines stand on whole pixels, as phases exist only along the line. A top of 10 with an
    // ascent of 0.8 at size 16 gives 22.8, so 23.
    const int baseline = raster::floor_pixel(top_left.y + face->ascent() * font.size + 0.5 + kNudge);
    const raster::Box clip = surface.clip;
    const double reach_of_glyph = 2 * font.size;  // no glyph lies further from its pen
    if (clip.empty() || baseline + reach_of_glyph < clip.top || baseline - reach_of_glyph > clip.bottom) return;

    if (text_observer && baseline > clip.top && baseline - font.size < clip.bottom) {
        text_observer(text, {top_left.x, baseline - font.size, font_width(font, text), font.size}, colour);
    }
    std::vector<raster::Placed>& placed = redraw::placements();
    const auto first = static_cast<std::uint32_t>(placed.size());
    // Starts inside out, so that the first visible glyph's box replaces it whole.
    raster::Box reach{raster::kFar, raster::kFar, -raster::kFar, -raster::kFar};
    for (double pen = top_left.x; !text.empty() && pen - reach_of_glyph < clip.right;) {
        const Glyph glyph = face->take_glyph(text);
        if (pen + reach_of_glyph > clip.left) {
            // Adding half a phase makes the truncation below round to the nearest quarter. A pen
            // at 10.3 gives pixel 10, phase 1; one at 10.9 carries over to pixel 11, phase 0.
            const double rounded = pen + 0.5 / kPhases + kNudge;
            const int x = raster::floor_pixel(rounded);
            const auto [bitmap, glyph_box] =
                face->bitmap(glyph.index, font.size, static_cast<int>((rounded - x) * kPhases));
            const raster::Box box = raster::Box{x + glyph_box.left, baseline + glyph_box.top, x + glyph_box.right,
                                                baseline + glyph_box.bottom}
                                        .within(clip);
            if (!box.empty()) {
                placed.push_back({bitmap, x, baseline});
                reach = {std::min(reach.left, box.left), std::min(reach.top, box.top), std::max(reach.right, box.right),
                         std::max(reach.bottom, box.bottom)};
            }
        }
        // Glyphs left of the clip or without pixels advance the pen too. The pen itself is never
        // rounded, so errors do not add up along the line.
        pen += glyph.advance * font.size;
    }
    redraw::record({.shape = raster::Shape::Glyphs,
                    .colour = colour,
                    .clip = clip,
                    .reach = reach,
                    .first = first,
                    .count = static_cast<std::uint32_t>(placed.size()) - first});
}

// Replaces the previous observer; an empty function turns observing off.
void px_observe_text(TextObserver observer) {
    text_observer = std::move(observer);
}

}  // namespace vesk
