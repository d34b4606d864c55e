// The latest steps of a proof-of-work walk, kept as points of the Clifford torus for the torus view to draw.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/chain.hpp"
#include "core/colour.hpp"
#include "platform/store.hpp"

namespace vesk {

inline constexpr std::size_t TZ_CAP = 640;
/// A word divided by this is a fraction of a turn.
inline constexpr double TZ_U32 = 4294967296.0;
/// The radius of both circles of the torus.
inline constexpr double TZ_R = 0.7071067811865476;

struct Point4 {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;
};

struct TrailPoint {
    Point4 position;
    Colour colour;
    double born = 0;  ///< frame time
};

/// A ring of at most `TZ_CAP` points.
struct Trail {
    std::vector<TrailPoint> points;
    std::size_t head = 0;  ///< the slot written next
    std::optional<WalkStep> newest;

    /// 0 is the oldest.
    const TrailPoint& by_age(std::size_t n) const { return points[(head + n) % points.size()]; }
};

namespace key {
/// The miner's walk.
inline constexpr Key<Trail> tz{"tz"};
/// The decoration beside the onboarding and lock screens.
inline constexpr Key<Trail> deco{"deco"};
}  // namespace key

void tz_clear(const Key<Trail>& trail);
/// Adds every sixth step and the newest, unless this trace was the last one taken.
void tz_feed(const Key<Trail>& trail, std::span<const WalkStep> trace, double now);
/// The newest step taken.
const std::optional<WalkStep>& tz_head(const Key<Trail>& trail);

/// A step's colour, from its twist and the top bit of its w word.
Colour twist_color(std::uint32_t twist, std::uint32_t w);

}  // namespace vesk
