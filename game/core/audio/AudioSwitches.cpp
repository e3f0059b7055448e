/*
 * Answers and toggles the two sound switches, through the installed functions where there are any
 * and through two in-memory flags otherwise. All calls share the one State from Current, whose
 * first use also registers the reset of the flags.
 */
#include "game/core/audio/AudioSwitches.h"

#include "engine/core/Registry.h"

namespace game {
namespace {

struct State {
    AudioSwitches::Source source;
    bool bgmOn = true;
    bool effectOn = true;
};

State& Current() {
    static State state;
    static bool registered = false;
    // Registers the reset once; without the guard every read of a switch would add another
    // callback.
    if (!registered) {
        registered = true;
        // The installed source is wiring, not state: a reset keeps it and forgets only the in-memory switches.
        eng::Registry::Add([] {
            state.bgmOn = true;
            state.effectOn = true;
        });
    }
    return state;
}

}  // namespace

void AudioSwitches::Install(Source source) {
    Current().source = std::move(source);
}

bool AudioSwitches::IsBgmOn() {
    const State& s = Current();
    // Each function is tested on its own, so a source that sets only some of the four leaves the
    // others on the in-memory flags.
    return s.source.isBgmOn ? s.source.isBgmOn() : s.bgmOn;
}

bool AudioSwitches::IsEffectSoundOn() {
    const State& s = Current();
    return s.source.isEffectSoundOn ? s.source.isEffectSoundOn() : s.effectOn;
}

void AudioSwitches::SwitchBgm() {
    State& s = Current();
    if (s.source.switchBgm)
        s.source.switchBgm();
    else
        s.bgmOn = !s.bgmOn;
}

void AudioSwitches::SwitchEffectSound() {
    State& s = Current();
    if (s.source.switchEffectSound)
        s.source.switchEffectSound();
    else
        s.effectOn = !s.effectOn;
}

}  // namespace game
