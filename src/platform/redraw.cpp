#include "platform/redraw.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vesk::redraw {
namespace {

using raster::Command;
using raster::Placed;
using raster::Shape;
using raster::surface;

/// Small enough that a caret or a changing figure redraws little around it, large enough that hashing the big
/// backgrounds into every cell they cover stays cheap.
constexpr int kCellWidth = 32;
constexpr int kCellHeight = 16;

/// The hash of a cell that nothing touches.
constexpr std::uint64_t kUntouched = 0x6a09e667f3bcc908;

/// Folds a well-spread value into a hash. Any one value changed changes the result, since each step is a bijection.
std::uint64_t fold(std::uint64_t hash, std::uint64_t spread) {
    return (hash ^ spread) * 0x94d049bb133111eb;
}

/// Each value is spread on its own, so that the processor can spread several at once.
std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    value *= 0xbf58476d1ce4e5b9;
    return fold(hash, value ^ value >> 31);
}

std::uint64_t mix(std::uint64_t hash, double value) {
    return mix(hash, std::bit_cast<std::uint64_t>(value));
}

std::uint64_t mix(std::uint64_t hash, const Box& box) {
    const auto pair = [](int high, int low) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32 | static_cast<std::uint32_t>(low);
    };
    return mix(mix(hash, pair(box.left, box.top)), pair(box.right, box.bottom));
}

/// Everything that decides the command's pixels.
std::uint64_t hash_of(const Command& command, std::span<const Placed> placements) {
    std::uint64_t hash = mix(kUntouched, std::uint64_t{static_cast<std::uint8_t>(command.shape)} << 40 |
                                             std::uint64_t{command.weight} << 24 | command.colour.rgb);
    hash = mix(mix(hash, command.clip), command.reach);
    switch (command.shape) {
    case Shape::Fill: break;  // its reach is its box
    case Shape::Hatch:
        hash = mix(hash, std::uint64_t{static_cast<std::uint8_t>(command.slant)} << 32 |
                             static_cast<std::uint32_t>(command.spacing));
        break;
    case Shape::Line:
        hash = mix(mix(mix(mix(hash, command.from.x), command.from.y), command.to.x), command.to.y);
        break;
    case Shape::Disc:
    case Shape::Ring: hash = mix(mix(mix(hash, command.from.x), command.from.y), command.radius); break;
    case Shape::Glyphs:
        for (const Placed& glyph : placements.subspan(command.first, command.count)) {
            hash = mix(mix(hash, reinterpret_cast<std::uintptr_t>(glyph.image)),
                       static_cast<std::uint64_t>(static_cast<std::uint32_t>(glyph.x)) << 32 |
                           static_cast<std::uint32_t>(glyph.baseline));
        }
        break;
    }
    return hash ^ hash >> 29;
}

struct Frame {
    std::vector<Command> commands;
    std::vector<Placed> placements;
    /// Whether the first command covers every pixel with solid ink, so that nothing needs clearing first.
    bool covers_all = false;
    bool recorded = false;  ///< since the pixels were brought up to date
};

Frame frame;

/// Cells are counted in columns and rows of the grid.
struct Grid {
    int columns = 0;
    int rows = 0;
    std::vector<std::uint64_t> wanted;
    /// What the pixels of each cell show, when `known`.
    std::vector<std::uint64_t> drawn;
    bool known = false;
    std::vector<std::uint8_t> stale;
    std::vector<std::uint8_t> unshown;

    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * columns + column; }

    static Box cells_of(const Box& pixels) {
        return {pixels.left / kCellWidth, pixels.top / kCellHeight, (pixels.right - 1) / kCellWidth + 1,
                (pixels.bottom - 1) / kCellHeight + 1};
    }

    static Box pixels_of(const Box& cells) {
        return Box{cells.left * kCellWidth, cells.top * kCellHeight, cells.right * kCellWidth,
                   cells.bottom * kCellHeight}
            .within(surface.whole());
    }

    /// Calls `use` with each box of cells, within `cells`, of those that are flagged. Rows flagged alike are one box.
    template <class Use>
    void for_each_flagged(const std::vector<std::uint8_t>& flags, const Box& cells, Use use) const {
        const auto width = static_cast<std::size_t>(cells.width());
        for (int row = cells.top; row < cells.bottom;) {
            const std::uint8_t* pattern = &flags[index(cells.left, row)];
            int end = row + 1;
            while (end < cells.bottom && std::memcmp(&flags[index(cells.left, end)], pattern, width) == 0) ++end;
            for (int column = cells.left; column < cells.right;) {
                if (pattern[column - cells.left] == 0) {
                    ++column;
                    continue;
                }
                int stop = column + 1;
                while (stop < cells.right && pattern[stop - cells.left] != 0) ++stop;
                use(Box{column, row, stop, end});
                column = stop;
            }
            row = end;
        }
    }
};

Grid grid;
std::vector<Box> changed;

void fit_grid() {
    const int columns = (surface.width + kCellWidth - 1) / kCellWidth;
    const int rows = (surface.height + kCellHeight - 1) / kCellHeight;
    if (columns == grid.columns && rows == grid.rows) return;
    grid.columns = columns;
    grid.rows = rows;
    const auto cells = static_cast<std::size_t>(columns) * rows;
    grid.wanted.assign(cells, 0);
    grid.drawn.assign(cells, 0);
    grid.stale.assign(cells, 0);
    grid.unshown.assign(cells, 1);
    grid.known = false;
}

/// Fills `grid.wanted` with the hashes of this frame, and answers whether any cell differs from its pixels.
bool find_stale() {
    std::ranges::fill(grid.wanted, kUntouched);
    for (const Command& command : frame.commands) {
        const Box cells = Grid::cells_of(command.reach);
        for (int row = cells.top; row < cells.bottom; ++row) {
            std::uint64_t* cell = &grid.wanted[grid.index(cells.left, row)];
            for (int column = cells.left; column < cells.right; ++column, ++cell) *cell = fold(*cell, command.hash);
        }
    }
    bool any = false;
    for (std::size_t i = 0; i < grid.wanted.size(); ++i) {
        const bool stale = !grid.known || grid.wanted[i] != grid.drawn[i];
        grid.stale[i] = stale ? 1 : 0;
        any = any || stale;
    }
    grid.known = true;
    std::swap(grid.drawn, grid.wanted);
    return any;
}

void clear(const Box& box) {
    for (int y = box.top; y < box.bottom; ++y)
        std::memset(surface.at(box.left, y), 0, box.width() * sizeof(std::uint32_t));
}

}  // namespace

void record(const Command& command) {
    if (command.reach.empty()) return;
    if (command.shape == Shape::Fill && command.weight == raster::kSolid && command.reach == surface.whole()) {
        // What the last frame left in memory of its text is of no further use.
        std::ranges::fill(frame.placements, Placed{});
        frame.placements.clear();
        frame.commands.clear();
        frame.covers_all = true;
    } else if (frame.commands.empty()) {
        frame.covers_all = false;
    }
    Command& kept = frame.commands.emplace_back(command);
    kept.hash = hash_of(kept, frame.placements);
    frame.recorded = true;
}

std::vector<Placed>& placements() {
    return frame.placements;
}

void reset() {
    std::ranges::fill(frame.placements, Placed{});
    frame.placements.clear();
    frame.commands.clear();
    frame.covers_all = false;
    grid = {};
    fit_grid();
    changed.clear();
    frame.recorded = true;
}

void invalidate() {
    grid.known = false;
    frame.recorded = true;
}

void bring_up_to_date() {
    if (!frame.recorded) return;
    frame.recorded = false;
    fit_grid();
    const bool whole = !grid.known;
    if (!find_stale()) return;
    if (whole) {
        if (!frame.covers_all) clear(surface.whole());
        draw_whole();
        std::ranges::fill(grid.unshown, 1);
        return;
    }

    const Box all{0, 0, grid.columns, grid.rows};
    if (!frame.covers_all)
        grid.for_each_flagged(grid.stale, all, [](const Box& cells) { clear(Grid::pixels_of(cells)); });
    for (const Command& command : frame.commands) {
        const Box cells = Grid::cells_of(command.reach);
        const auto draw = [&command](const Box& stale) {
            raster::rasterise(command, frame.placements, Grid::pixels_of(stale));
        };
        if (cells.width() == 1 && cells.height() == 1) {
            // Most of a frame's commands are small, and a short way past the general one pays.
            if (grid.stale[grid.index(cells.left, cells.top)] != 0) draw(cells);
        } else {
            grid.for_each_flagged(grid.stale, cells, draw);
        }
    }
    for (std::size_t i = 0; i < grid.stale.size(); ++i) grid.unshown[i] |= grid.stale[i];
}

std::span<const Box> take_changed() {
    bring_up_to_date();
    changed.clear();
    grid.for_each_flagged(grid.unshown, {0, 0, grid.columns, grid.rows},
                          [](const Box& cells) { changed.push_back(Grid::pixels_of(cells)); });
    std::ranges::fill(grid.unshown, 0);
    return changed;
}

void draw_whole() {
    // Not held to the commands' reach, so that a pixel drawn outside it shows as a difference.
    for (const Command& command : frame.commands) raster::rasterise(command, frame.placements, surface.whole());
}

}  // namespace vesk::redraw
