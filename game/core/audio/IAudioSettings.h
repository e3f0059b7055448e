#pragma once

namespace game {

// Where the music and sound switches live (the player's user record). Read at each use; switching does not save.
class IAudioSettings {
public:
    virtual ~IAudioSettings() = default;
    virtual bool IsBgmOn() const = 0;
    virtual bool IsEffectSoundOn() const = 0;
    virtual void SwitchBgm() = 0;
    virtual void SwitchSoundEffect() = 0;
};

}  // namespace game
