#pragma once

namespace game {
// The version reported to the back end and shown in settings.
const char* GameVersion();
}  // namespace game
