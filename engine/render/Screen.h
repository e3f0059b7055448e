#pragma once

namespace eng {

// The size of the drawing surface in pixels: the window's, or the virtual screen of a headless run.
class Screen {
public:
    static constexpr int kDefaultWidth = 750;
    static constexpr int kDefaultHeight = 1334;

    static int Width();
    static int Height();
    static float Aspect();
    static void SetSize(int width, int height);
};

}  // namespace eng
