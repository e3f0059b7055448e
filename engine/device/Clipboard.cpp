/*
 * Passes text to and from SDL's clipboard, with a mutex-guarded string as the fallback. A failed
 * SDL write lands in that string, and reads use it whenever video is down or SDL reports no text.
 */
#include "engine/device/Clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::mutex g_mutex;
std::string g_text;

bool VideoIsUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
    if (VideoIsUp()) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return;
        Log::Warning(std::string("clipboard: ") + SDL_GetError());
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_text = text;
}

std::string Clipboard::GetText() {
    if (VideoIsUp() && SDL_HasClipboardText()) {
        char* raw = SDL_GetClipboardText();
        std::string text = raw ? raw : "";
        // SDL allocated the text, so it is released here after the copy.
        SDL_free(raw);
        return text;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_text;
}

}  // namespace eng
