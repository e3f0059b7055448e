#pragma once

namespace game {

// Before play: the pictures the park asks for by name while it runs (the icons of the bubbles over guests and over
// the bidding man) are read into the asset cache, so that showing one for the first time takes it from there
// instead of reading and drawing the file in the middle of play.
class ParkAssetPreload {
public:
    // Loads go through the asset queue and land in the next frame; a folder that is not shipped is skipped.
    static void Run();
};

}  // namespace game
