// The floor of a window's CPU at the display's rate: a window of the size the
// game opens (the largest 9:16 client area that fits the display) that shows
// one ready picture per refresh, as the game's software path does, and does
// nothing else: one texture upload, one copy, one present, then a sleep to
// the next refresh. Runs for the seconds in LILYHOP_WINDOW_SECONDS (10 by
// default); scripts/measure_frame_cost.py reads its CPU beside the game's.
// LILYHOP_DRAW_PATH=renderer draws on the accelerated renderer instead of
// SDL's software one.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int, char**) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect usable{0, 0, 540, 960};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int h = std::min(usable.h, usable.w * 16 / 9), w = h * 9 / 16;
    SDL_Window* window =
        SDL_CreateWindow("window_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    const char* path = std::getenv("LILYHOP_DRAW_PATH");
    const bool accelerated = path && std::strcmp(path, "renderer") == 0;
    // As the game's software path: the window's shared-memory surface.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1,
                                 accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC
                                             : SDL_RENDERER_SOFTWARE)
            : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
        return 1;
    }
    const int rh = std::min(h, 1280), rw = w * rh / h;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, rw, rh);
    std::vector<Uint32> picture(static_cast<std::size_t>(rw) * rh);
    for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = 0xff000000u | (i * 2654435761u);
    const char* seconds = std::getenv("LILYHOP_WINDOW_SECONDS");
    const double runFor = seconds ? std::atof(seconds) : 10;
    const Uint64 freq = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    const double period = 1.0 / 60;
    Uint64 pacer = start;
    bool quit = false;
    while (!quit && static_cast<double>(SDL_GetPerformanceCounter() - start) / freq < runFor) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_UpdateTexture(texture, nullptr, picture.data(), rw * 4);
        SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(renderer, texture, nullptr, &dst);
        SDL_RenderPresent(renderer);
        const double left =
            period - static_cast<double>(SDL_GetPerformanceCounter() - pacer) / freq;
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        pacer = SDL_GetPerformanceCounter();
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
