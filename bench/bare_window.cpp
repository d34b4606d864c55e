// The least that a program can do to show a window of the wallet's size: the yardstick for its start and, given a
// number of frames a second, for what showing whole frames at that rate costs.

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cwchar>

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1200, 780, SDL_WINDOW_RESIZABLE);
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0xFFFFFF);
    SDL_UpdateWindowSurface(window);

    const double fps = argc > 1 ? std::atof(argv[1]) : 0;
    const auto now = [] {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    };
    double due = now();
    for (int frame = 0;; ++frame) {
        SDL_Event event{};
        if (fps <= 0) {
            SDL_WaitEvent(&event);
        } else if (const double wait = due - now(); wait > 0) {
            SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000)));
        } else {
            // A whole frame: every pixel written as fast as the processor writes memory, and the whole window shown.
            const SDL_Surface* surface = SDL_GetWindowSurface(window);
            std::wmemset(static_cast<wchar_t*>(surface->pixels), frame % 2 == 0 ? 0xFFFFFF : 0xFEFEFE,
                         static_cast<std::size_t>(surface->pitch / 4) * surface->h);
            SDL_UpdateWindowSurface(window);
            due += 1 / fps;
        }
        if (event.type == SDL_QUIT) return 0;
    }
}
