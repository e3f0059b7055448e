/*
 * Holds the one surface size shared by the whole program and hands Registry a function that puts
 * the default size back.
 */
#include "engine/render/Screen.h"

#include "engine/core/Registry.h"

namespace eng {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenSize& Size() {
    static ScreenSize size;
    static bool registered = false;
    // The flag is set before Add, so a Size() call from the registered function does not register
    // again.
    if (!registered) {
        registered = true;
        Registry::Add([] { Size() = ScreenSize{}; });
    }
    return size;
}

}  // namespace

int Screen::Width() { return Size().width; }
int Screen::Height() { return Size().height; }
float Screen::Aspect() { return static_cast<float>(Size().width) / static_cast<float>(Size().height); }

void Screen::SetSize(int width, int height) {
    // Sizes of zero or less are ignored, which keeps Aspect from dividing by zero.
    if (width <= 0 || height <= 0) return;
    Size() = {width, height};
}

}  // namespace eng
