// The least that a program can do to show a window of the wallet's size: the yardstick for its start.

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1200, 780, SDL_WINDOW_RESIZABLE);
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xFFFFFF);
    SDL_UpdateWindowSurface(window);
    for (SDL_Event event{}; event.type != SDL_QUIT;) SDL_WaitEvent(&event);
}
