// The unlocked wallet: a sidebar, a status strip, and the current section in the rest of the window.
#pragma once

namespace vesk {

void shell_draw();

void sidebar();
/// True in the frame its Lock button is clicked.
bool status_strip();

}  // namespace vesk
