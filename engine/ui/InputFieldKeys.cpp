/*
 * Forwards SDL text and key-down events to the one focused field through a single event watch,
 * added on the first focus and then kept. With no field focused, the watch returns at once.
 */
#include "engine/ui/InputFieldKeys.h"

#include <SDL.h>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace eng {
namespace {

Ref<InputField> g_focused;
bool g_watching = false;

int Watch(void*, SDL_Event* event) {
    InputField* field = g_focused.Get();
    if (!field) return 0;
    if (event->type == SDL_TEXTINPUT) {
        field->Receive({InputField::Key::Text, event->text.text});
    } else if (event->type == SDL_KEYDOWN) {
        switch (event->key.keysym.sym) {
            case SDLK_BACKSPACE: field->Receive({InputField::Key::Backspace, {}}); break;
            case SDLK_LEFT: field->Receive({InputField::Key::Left, {}}); break;
            case SDLK_RIGHT: field->Receive({InputField::Key::Right, {}}); break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: field->Receive({InputField::Key::Return, {}}); break;
            default: break;
        }
    }
    // SDL ignores what an event watch returns, so the event still reaches the queue for other
    // readers.
    return 0;
}

}  // namespace

void InputFieldKeys::Focus(InputField* field) {
    g_focused = field;
    if (!g_watching) {
        SDL_AddEventWatch(Watch, nullptr);
        g_watching = true;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void InputFieldKeys::Blur(InputField* field) {
    // When focus has already moved on, a late blur from the previous field must not clear the new
    // one or stop its text input.
    if (g_focused.Get() != field) return;
    g_focused = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace eng
