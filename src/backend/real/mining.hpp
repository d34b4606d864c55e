// The miners' share of each frame's work.
#pragma once

namespace vesk {

/// Pauses mining on battery or while the computer is in use, and resumes it. Looks at most every two seconds.
void mining_pause_check();

/// Sends the current configuration if the last one met a full channel.
void mining_send_unsent_cfg();

}  // namespace vesk
