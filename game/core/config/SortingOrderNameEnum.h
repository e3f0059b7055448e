#pragma once

namespace game {

// The sorting layers of the scene and the interface, from back to front.
class SortingOrderNameEnum {
public:
    static constexpr const char* gameSceneBottom = "GameSceneBottom";
    static constexpr const char* game = "Game";
    static constexpr const char* gameSceneTop0 = "GameSceneTop0";
    static constexpr const char* gameSceneTop = "GameSceneTop";
    static constexpr const char* gameSceneTop1 = "GameSceneTop1";
    static constexpr const char* ui = "UI";
    static constexpr const char* uiEffect = "UIEffect";
    static constexpr const char* top = "Top";
};

}  // namespace game
