#pragma once

namespace game {

// A data handler that loads and saves its part of the player's state.
class IDataHandler {
public:
    virtual ~IDataHandler() = default;
    virtual void Init() = 0;
    virtual void LoadLocalData() = 0;
    virtual void SaveLocalData() = 0;
};

}  // namespace game
