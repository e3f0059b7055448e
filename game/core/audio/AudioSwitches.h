#pragma once
#include <functional>

namespace game {

// Where the music and sound switches are kept: the player's settings install their getters and togglers here, so
// the sound manager plays by the saved switches without knowing who saves them. Until something is installed both
// switches are on and toggle in memory.
class AudioSwitches {
public:
    struct Source {
        std::function<bool()> isBgmOn;
        std::function<bool()> isEffectSoundOn;
        std::function<void()> switchBgm;
        std::function<void()> switchEffectSound;
    };

    static void Install(Source source);
    static bool IsBgmOn();
    static bool IsEffectSoundOn();
    static void SwitchBgm();
    static void SwitchEffectSound();
};

}  // namespace game
