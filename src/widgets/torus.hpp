// The walk visual: a slowly turning Clifford torus, seen in perspective from four dimensions, with a trail on it.
#pragma once

#include "core/geometry.hpp"
#include "widgets/trail.hpp"

namespace vesk {

/// A rotation in one plane.
struct Turn {
    double sin = 0;
    double cos = 1;
};

struct TorusView {
    Turn xw;
    Turn yz;
    Turn wobble;
    Turn tilt;
    Point centre;
    double scale = 1;  ///< pixels per unit
};

struct Projected {
    Point at;
    double depth = 0;  ///< from 0, the farthest, to 1
};

TorusView tz_view(double t, Point centre, double scale);
Projected tz_project(const TorusView& view, Point4 point);

struct TorusOptions {
    bool live = false;   ///< the walk is running: its head pulses and is linked to its vertex
    bool dense = false;  ///< the finer wireframe
};

/// The picture at time `t`. It paints no background.
void tz_draw(const Key<Trail>& trail, Rect box, double t, TorusOptions options);

}  // namespace vesk
