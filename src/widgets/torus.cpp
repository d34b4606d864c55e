/*
 * Draws a turning torus from four dimensions, with four labelled vertices and the trail of a walk.
 * tz_view makes one view out of the time, and tz_project sends the circles, vertices and trail
 * points through it, so they all turn together. tz_draw paints in layers, from the dial up to the
 * head of the trail. The head comes last also because it needs the screen positions that
 * draw_vertices and draw_trail answer. The trail itself is read here and not changed.
 */
#include "widgets/torus.hpp"

#include <array>
#include <numbers>

#include "ui/draw.hpp"
#include "ui/input.hpp"
#include "ui/text.hpp"

namespace vesk {
namespace {

// In each vertex x² + y² and z² + w² are both 0.5, so all four lie on one torus whose two radii
// are equal.
constexpr std::array<Point4, 4> kVertices{
    {{0.5, 0.5, 0.5, -0.5}, {0.5, -0.5, -0.5, 0.5}, {-0.5, 0.5, -0.5, 0.5}, {-0.5, -0.5, 0.5, 0.5}}};
using Vertices = std::array<Point, kVertices.size()>;

constexpr double kFadeSecs = 2.6;
constexpr double kJoinedPoints = 40;

/// The dial's ticks, and every circle and segment of both wireframes, lie on multiples of five degrees.
constexpr int kTicks = 72;

Turn turn(double angle) {
    return {std::sin(angle), std::cos(angle)};
}

// The table is filled on the first call. The remainder lets a tick of 72 stand for 0, which closes
// a circle; a negative tick would index before the table.
const Turn& tick_turn(int tick) {
    static const auto turns = [] {
        std::array<Turn, kTicks> all;
        for (int i = 0; i < kTicks; ++i) all[i] = turn(2 * std::numbers::pi * i / kTicks);
        return all;
    }();
    return turns[tick % kTicks];
}

void draw_dial(Rect box, Point centre, double radius) {
    ring(centre, radius, C_LINE_FAINT);
    ring(centre, radius / 2, C_LINE_FAINT, 0.7);
    hline({box.x + 8, std::floor(centre.y)}, box.w - 16, C_LINE_FAINT, 0.8);
    vline({std::floor(centre.x), box.y + 8}, box.h - 16, C_LINE_FAINT, 0.8);
    for (int i = 0; i < kTicks; ++i) {
        // Each sixth tick is long, which makes one every 30 degrees.
        const auto out = [centre, way = tick_turn(i)](double r) { return centre.moved(r * way.cos, r * way.sin); };
        line(out(radius), out(radius - (i % 6 == 0 ? 8 : 3)), C_LINE_SOFT, 0.8);
    }
}

/// One family of circles: each goes round one of the torus's two angles while the other stands still.
void draw_circles(const TorusView& view, bool dense, bool round_first_angle, Colour colour) {
    // Steps are in ticks of five degrees. Dense circles are 6 ticks apart and their segments 2
    // long; otherwise it is 9 and 3. These divide 72 evenly, so a new count should too.
    const int circle_step = kTicks / (dense ? 12 : 8);
    const int segment_step = kTicks / (dense ? 36 : 24);
    for (int still = 0; still < kTicks; still += circle_step) {
        Projected previous;
        // Runs up to and including 72, so the last segment ends where the first began.
        for (int moving = 0; moving <= kTicks; moving += segment_step) {
            const Turn& a = tick_turn(round_first_angle ? moving : still);
            const Turn& b = tick_turn(round_first_angle ? still : moving);
            const Projected next = tz_project(view, {TZ_R * a.cos, TZ_R * a.sin, TZ_R * b.cos, TZ_R * b.sin});
            // Nearer segments are stronger: the opacity goes from 0.06 with both ends at depth 0
            // to 0.22 with both at 1.
            if (moving > 0) line(previous.at, next.at, colour, 0.06 + 0.08 * (previous.depth + next.depth));
            previous = next;
        }
    }
}

void draw_dashes(Point from, Point to) {
    constexpr int kParts = 28;
    const auto along = [&](int part) {
        return from.moved((to.x - from.x) * part / kParts, (to.y - from.y) * part / kParts);
    };
    // Every second part is drawn, which makes 14 dashes with gaps of the same length.
    for (int part = 0; part < kParts; part += 2) line(along(part), along(part + 1), C_VIOLET, 0.35);
}

void draw_marker(Point at, std::size_t index, bool active) {
    const double r = active ? 6 : 4;
    const Colour colour = active ? lift(C_VIOLET, 0.4) : C_VIOLET;
    const std::array corners{at.moved(-r, 0), at.moved(0, -r), at.moved(r, 0), at.moved(0, r)};
    for (std::size_t i = 0; i < corners.size(); ++i) line(corners[i], corners[(i + 1) % corners.size()], colour, 0.9);
    t_text({F_MONO, 16}, at.moved(9, 4), concat("V", num_str(index)), shade(colour, 0.2));
}

Vertices draw_vertices(const TorusView& view, const WalkStep* live_step) {
    Vertices vertices;
    // All the vertices are projected before anything is drawn, since a dashed edge needs both of
    // its ends. The markers follow in a loop of their own so that they lie on top of the edges.
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = tz_project(view, kVertices[i]).at;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Starting at i + 1 draws each pair once, six edges in all.
        for (std::size_t j = i + 1; j < vertices.size(); ++j) draw_dashes(vertices[i], vertices[j]);
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        draw_marker(vertices[i], i, live_step != nullptr && live_step->vertex() == i);
    }
    return vertices;
}

/// Answers where the newest point is.
Point draw_trail(const TorusView& view, const Trail& trail, double t) {
    Point previous;
    for (std::size_t n = 0; n < trail.points.size(); ++n) {
        const TrailPoint& point = trail.by_age(n);
        const auto [at, depth] = tz_project(view, point.position);
        // A point 1.3 seconds old has faded to 0.5. The floor of 0.12 keeps older ones faintly
        // visible for as long as the trail holds them; depth then dims the far ones further.
        const double alpha = clampf(1 - (t - point.born) / kFadeSecs, 0.12, 1) * (0.25 + 0.75 * depth);
        disc(at, 1.6 + 1.4 * depth, point.colour, 0.45 * alpha);
        px_rect({std::floor(at.x), std::floor(at.y), 1, 1}, C_TEXT_STRONG, 0.4 * alpha);

        // Runs from 0 to almost 1 over the newest 40 points, and older ones get no line. With 100
        // points, 60 comes to 0 and 61 is the first to be joined to the one before it.
        const double newness = 1 - static_cast<double>(trail.points.size() - n) / kJoinedPoints;
        if (n > 0 && newness > 0) line(previous, at, point.colour, 0.05 + 0.3 * newness * newness);
        previous = at;
    }
    return previous;
}

void draw_head(Point at, Colour colour, Point vertex, double t) {
    // The glow pulses about once a second, between 0.12 and 0.6.
    glow(at, 9, colour, 0.6 * (0.6 + 0.4 * std::sin(6 * t)));
    ring(at, 7, C_TEXT_STRONG, 0.8);
    line(at, vertex, lift(C_VIOLET, 0.3), 0.45);
}

}  // namespace

// The first two turns run on at different rates, the third swings up to 0.6 radians to either
// side, and the last is fixed.
TorusView tz_view(double t, Point centre, double scale) {
    return {turn(0.23 * t), turn(0.141 * t), turn(0.6 * std::sin(0.05 * t)), turn(0.42), centre, scale};
}

Projected tz_project(const TorusView& view, Point4 point) {
    // Turned in four dimensions and projected into three.
    const double k = 1 / (1.75 - (point.x * view.xw.sin + point.w * view.xw.cos));
    // Dividing by the distance along the turned fourth axis makes near points larger. That
    // distance must stay above zero; for the vertices, whose x and w reach at most 0.71 together,
    // it is at least 1.04.
    const double x = (point.x * view.xw.cos - point.w * view.xw.sin) * k;
    const double y = (point.y * view.yz.cos - point.z * view.yz.sin) * k;
    const double z = (point.y * view.yz.sin + point.z * view.yz.cos) * k;

    // Wobbled and tilted in three, and projected onto the screen.
    const double across = x * view.wobble.cos + z * view.wobble.sin;
    const double wobbled_z = z * view.wobble.cos - x * view.wobble.sin;
    const double up = y * view.tilt.cos - wobbled_z * view.tilt.sin;
    const double away = y * view.tilt.sin + wobbled_z * view.tilt.cos;
    // At `away` 0 the scale applies as it is, and at 2.6 it is halved. `away` has to stay above
    // -2.6.
    const double perspective = 2.6 / (away + 2.6) * view.scale;
    // `up` is negated because y grows downwards on the screen. Depth is 1 at the near side and 0
    // at the far one, with 0.5 at `away` 0.
    return {view.centre.moved(across * perspective, -up * perspective), clampf((1 - away) / 2, 0, 1)};
}

void tz_draw(const Key<Trail>& trail, Rect box, double t, TorusOptions options) {
    const Trail& walk = st_get(trail);
    // Points into the stored trail, so that must not change while this frame is drawn. Null when
    // the view is not live or no step has been taken, and then no vertex is highlighted and no
    // head drawn.
    const WalkStep* live_step = options.live && walk.newest ? &*walk.newest : nullptr;
    const double size = std::min(box.w, box.h);
    const TorusView view = tz_view(t, box.at(box.w / 2, box.h / 2 + 6), 0.42 * size);

    clip_push(box);
    draw_dial(box, view.centre, 0.46 * size);
    draw_circles(view, options.dense, false, C_INDIGO);
    draw_circles(view, options.dense, true, C_BLUE);
    const Vertices vertices = draw_vertices(view, live_step);
    const Point head = draw_trail(view, walk, t);
    if (live_step != nullptr)
        draw_head(head, twist_color(live_step->twist, live_step->w), vertices[live_step->vertex()], t);
    clip_pop();
}

}  // namespace vesk
