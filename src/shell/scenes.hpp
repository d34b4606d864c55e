// The scenes of a screenshot run: each drives the demo, without a user, to one screen. An unknown name shows the
// wallet.
#pragma once

#include <string_view>

namespace vesk {

/// Before the first frame.
void shot_scene(std::string_view scene);
/// On every frame: takes a "send-" scene on once its recipient is verified.
void shot_advance(std::string_view scene, double elapsed);
/// How long the scene needs before it is saved.
double shot_settle_secs(std::string_view scene);

}  // namespace vesk
