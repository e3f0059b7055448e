/*
 * Answers text measurement with an approximation and refuses screenshots with an error line, using
 * no display at all.
 */
#include "engine/render/null/NullBackend.h"

#include "engine/core/Log.h"

namespace eng {

Vector2 NullBackend::MeasureText(const std::string& utf8, int pixelSize) {
    return ApproximateTextSize(utf8, pixelSize);
}

bool NullBackend::SaveScreenshot(const std::string& path) {
    Log::Error("No screenshot with the null backend: " + path);
    return false;
}

}  // namespace eng
