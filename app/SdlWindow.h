#pragma once
#include <string>

#include "engine/core/Vector.h"

struct SDL_Window;
struct SDL_Renderer;

namespace app {

// The desktop window: opens, pumps events (closing it asks the engine to quit) and clears each frame.
class SdlWindow {
public:
    ~SdlWindow();
    // False with the reason in `error` (for instance, no display).
    bool Open(int width, int height, std::string& error);
    void PumpEvents();
    void Present(eng::Color clearColor);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool initialised_ = false;
};

}  // namespace app
