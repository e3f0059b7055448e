#pragma once
#include "game/core/audio/IAudioSettings.h"

namespace game {

// Switches kept in memory, both on, for as long as no user record is plugged in.
class LocalAudioSettings : public IAudioSettings {
public:
    bool IsBgmOn() const override { return bgmOn; }
    bool IsEffectSoundOn() const override { return effectSoundOn; }
    void SwitchBgm() override { bgmOn = !bgmOn; }
    void SwitchSoundEffect() override { effectSoundOn = !effectSoundOn; }

private:
    bool bgmOn = true;
    bool effectSoundOn = true;
};

}  // namespace game
