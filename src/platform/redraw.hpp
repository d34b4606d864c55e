// Draws again only what changed. The canvas records a frame's primitives; when its pixels are wanted, each cell of a
// grid over the canvas is given a hash of the primitives that touch it, and only the cells whose hash differs from
// the one their pixels show are cleared and drawn again, each primitive clipped to them.
#pragma once

#include <span>
#include <vector>

#include "platform/raster.hpp"

namespace vesk::redraw {

/// Adds a primitive to the frame. One that covers the whole canvas with solid ink begins a new frame.
void record(const raster::Command& command);
/// Where a text's glyphs wait for their `Shape::Glyphs` command.
std::vector<raster::Placed>& placements();

/// Forgets the frame: the canvas has just been made black, at the size of `raster::surface`.
void reset();
/// Every cell is drawn again, as for pixels of which nothing is known.
void invalidate();

/// Draws the cells that changed since the pixels were last brought up to date.
void bring_up_to_date();
/// The boxes whose pixels changed since the last call, brought up to date.
std::span<const Box> take_changed();

/// Draws the whole frame on pixels that are black.
void draw_whole();

}  // namespace vesk::redraw
