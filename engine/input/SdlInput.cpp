/*
 * Empties SDL's queue in one call and forwards left-button, motion, wheel and finger events to
 * Input, with positions turned into pixels, y up. Mouse events that SDL makes up from touches are
 * dropped, because the same finger already arrives as a finger event and would count twice. A quit
 * request is only remembered, so the events behind it in the queue are still handled before the
 * caller hears of it.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

// SDL counts y down from the top; input uses y up from the bottom.
Vector2 FromSdl(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

// Touch-screen fingers get ids after the mouse's pinch fingers.
int FingerIdOf(SDL_FingerID id) { return 2 + static_cast<int>(id % 1000); }

void OnFinger(const SDL_TouchFingerEvent& e) {
    // SDL gives finger positions as fractions of the window, so they are scaled to pixels before
    // the flip: (0.5, 0.25) on an 800 x 600 screen is (400, 150) from the top and becomes (400,
    // 450).
    Vector2 position = FromSdl(e.x * static_cast<float>(Screen::Width()), e.y * static_cast<float>(Screen::Height()));
    int id = FingerIdOf(e.fingerId);
    if (e.type == SDL_FINGERDOWN) Input::PressTouch(id, position);
    if (e.type == SDL_FINGERMOTION) Input::MoveTouch(id, position);
    if (e.type == SDL_FINGERUP) Input::ReleaseTouch(id, position);
}

}  // namespace

bool SdlInput::PumpEvents() {
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    Input::MouseButton(e.type == SDL_MOUSEBUTTONDOWN,
                                       FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                                       (SDL_GetModState() & KMOD_CTRL) != 0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::MouseMove(FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The position is the mouse's current one, asked for separately from the wheel
                // event.
                SDL_GetMouseState(&x, &y);
                Input::MouseWheel(FromSdl(static_cast<float>(x), static_cast<float>(y)), e.wheel.preciseY);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(e.tfinger); break;
            default: break;
        }
    }
    return quit;
}

}  // namespace eng
