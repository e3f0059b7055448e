/*
 * Wraps one SDL window and its renderer from start-up to teardown. Open can stop halfway, and the
 * destructor releases just what was reached, so a failed Open needs no clean-up by the caller.
 * Present needs a successful Open, since it uses the renderer without checking it.
 */
#include "app/SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/core/Engine.h"

namespace app {

// The reverse of the order in Open: the renderer, its window, then SDL itself.
SdlWindow::~SdlWindow() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (initialised_) SDL_Quit();
}

bool SdlWindow::Open(int width, int height, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    initialised_ = true;
    // With no display SDL quietly falls back to an invisible driver; only accept one that was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display found";
        return false;
    }
    window_ = SDL_CreateWindow("Snowfield", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // One check serves both calls, because without a window the renderer stays null too.
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (event.type == SDL_QUIT) eng::Engine::RequestQuit();
}

void SdlWindow::Present(eng::Color c) {
    // Adding a half rounds to the nearest step, so 0.5 gives 128.
    auto channel = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
}

}  // namespace app
