#pragma once

namespace game {

// Where a detail window is opened from: over another window, or over the park (a darker close mask).
enum class WindowBottom : int { Window = 0, Scene = 1 };

// The close mask's opacity for where the window is opened from.
inline float CloseMaskAlpha(WindowBottom bottom) { return bottom == WindowBottom::Window ? 0.3f : 0.7f; }

}  // namespace game
