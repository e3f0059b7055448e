/*
 * Plays one looping or single music track on bgmAudioSource and overlapping one-shots on
 * effectSoundPlayer, asking AudioSwitches before starting either. Awake publishes the object for
 * Instance, and Init must follow once the scene has filled the clip fields, because it copies them
 * into effectSoundMap. A short sound is taken from that map or else fetched through GameAssetsMgr,
 * stored there and then played. Music changes run through FadeBgm, whose completion starts the
 * next track. Deferred callbacks hold a Ref and test it, since the manager may be gone when they
 * run.
 */
#include "game/core/audio/AudioMgr.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/audio/AudioSwitches.h"

namespace game {
namespace {

// The static sits inside a function, so it is built on first use and does not depend on the
// initialisation order of other source files.
eng::Ref<AudioMgr>& Slot() {
    static eng::Ref<AudioMgr> instance;
    return instance;
}

using ClipField = AudioMgr::ClipPtr AudioMgr::*;

// The sounds whose clips come from the scene.
constexpr std::pair<EffectSoundEnum, ClipField> kSceneClips[] = {
    {EffectSoundEnum::CommonClick, &AudioMgr::clipCommonClick},
    {EffectSoundEnum::Close, &AudioMgr::clipClose},
    {EffectSoundEnum::GetResWhenFly, &AudioMgr::clipGetResWhenFly},
    {EffectSoundEnum::GetResWhenFly1, &AudioMgr::clipGetResWhenFly1},
    {EffectSoundEnum::UpgradeDevice, &AudioMgr::clipUpgradeDevice},
    {EffectSoundEnum::UpgradeBuildingProperty, &AudioMgr::clipUpgradeBuildingProperty},
    {EffectSoundEnum::ClickMascot, &AudioMgr::clipClickMascot},
    {EffectSoundEnum::GetPraiseValue, &AudioMgr::clipGetPraiseValue},
    {EffectSoundEnum::UnlockZone, &AudioMgr::clipUnlockZone},
    {EffectSoundEnum::GetPraiseValuePhase, &AudioMgr::clipGetPraiseValuePhase},
    {EffectSoundEnum::NoEnoughResWhenUpgrade, &AudioMgr::clipNoEnoughResWhenUpgrade},
    {EffectSoundEnum::UnlockZoneHammer, &AudioMgr::unlockZoneHammer},
    {EffectSoundEnum::UnlockZoneFireWorks, &AudioMgr::unlockZoneFireWorks},
    {EffectSoundEnum::HotSellBigGuns, &AudioMgr::hotSellBigGuns},
    {EffectSoundEnum::TreasureHuntClickIce, &AudioMgr::clipTreasureHuntClickIce},
    {EffectSoundEnum::TreasureHuntBomb, &AudioMgr::clipTreasureHuntBomb},
    {EffectSoundEnum::TreasureHuntGetStar, &AudioMgr::clipTreasureHuntGetStar},
    {EffectSoundEnum::TreasureHuntGetItem, &AudioMgr::clipTreasureHuntGetItem},
};

}  // namespace

AudioMgr* AudioMgr::Instance() {
    return Slot().Get();
}

void AudioMgr::Awake() {
    // The latest AudioMgr to awake takes the slot, so Instance returns null until one has.
    Slot() = this;
}

void AudioMgr::OnDestroy() {
    // The listener is rebuilt from the same object and method as in Init, which is how the event
    // can match it. Leaving it registered would let the event call a destroyed manager.
    EventMgr::Instance().switchBgmEvent.RemoveListener(BoolEvent::Listener::Method(this, &AudioMgr::OnSwitchBgm));
}

bool AudioMgr::isBgmOn() const {
    return AudioSwitches::IsBgmOn();
}

bool AudioMgr::isAudioEffectOn() const {
    return AudioSwitches::IsEffectSoundOn();
}

void AudioMgr::Init() {
    // The map gets copies of the pointers, so a field changed later is not seen here. A field left
    // null is stored as a null entry, which PlayEffectSound treats like a missing one.
    for (const auto& [sound, field] : kSceneClips) effectSoundMap[sound] = this->*field;
    EventMgr::Instance().switchBgmEvent.AddListener(BoolEvent::Listener::Method(this, &AudioMgr::OnSwitchBgm));
}

AudioMgr::ClipPtr AudioMgr::BgmClip(BgmEnum bgm) const {
    switch (bgm) {
        case BgmEnum::HotSell: return hotSellBgm;
        case BgmEnum::Plot: return plotBgm;
        case BgmEnum::Common: return commonBgm;
    }
    return nullptr;
}

void AudioMgr::PlayBgm(BgmEnum bgm, bool isLoop, bool isFade) {
    // With the music off the request is dropped, not remembered: the clip is not even set, and
    // turning the music on later starts Common.
    if (!isBgmOn()) return;
    eng::AudioSource* source = bgmAudioSource.Get();
    if (!source) return;
    source->SetClip(BgmClip(bgm));
    source->Play();
    // The fade climbs from whatever volume the player has now, for example from 0 after BgmFadeOut
    // to 1 over 2 seconds. Without isFade the volume stays as it was.
    if (isFade) FadeBgm(1, kFadeInSeconds, nullptr);
    source->SetLoop(isLoop);
}

void AudioMgr::PlayBgmFadeOutAndFadeIn(BgmEnum bgm, bool isLoop) {
    eng::Ref<AudioMgr> self(this);
    // The new track starts only when the fade-out completes, so the change takes 0.5 seconds down
    // and then 2 seconds up. PlayBgm reads the switch again at that point, so music turned off
    // during the fade does not start.
    BgmFadeOut(kSwitchFadeOutSeconds, [self, bgm, isLoop] {
        if (AudioMgr* mgr = self.Get()) mgr->PlayBgm(bgm, isLoop, true);
    });
}

void AudioMgr::BgmFadeOut(float duration, std::function<void()> complete) {
    FadeBgm(0, duration, std::move(complete));
}

void AudioMgr::FadeBgm(float to, float duration, std::function<void()> complete) {
    eng::AudioSource* source = bgmAudioSource.Get();
    // Without a player complete is not called, so a caller must not rely on it for work that has
    // to happen.
    if (!source) return;
    eng::Ref<eng::AudioSource> ref(source);
    auto tween = eng::Tweens::To<float>(
        [ref] { return ref->volume(); }, [ref](float v) { ref->SetVolume(v); }, to, duration);
    // The getter and setter above use ref without a null check, so they depend on this link to end
    // the tween together with the player.
    tween->SetLink(*source);
    if (complete) tween->OnComplete(std::move(complete));
}

void AudioMgr::PauseBgmSound() {
    if (auto* source = bgmAudioSource.Get()) source->Pause();
}

void AudioMgr::ResumeBgmSound() {
    // Pausing is unconditional but resuming obeys the switch, so music turned off during a pause
    // stays silent.
    if (!isBgmOn()) return;
    if (auto* source = bgmAudioSource.Get()) source->UnPause();
}

void AudioMgr::SetMute(bool isMute) {
    if (auto* source = bgmAudioSource.Get()) source->SetMute(isMute);
}

void AudioMgr::SwitchBgm() {
    AudioSwitches::SwitchBgm();
    // Applied directly, so the change is heard at once without the switch event being raised here.
    UpdateBgmState();
}

void AudioMgr::SwitchSoundEffect() {
    AudioSwitches::SwitchEffectSound();
}

void AudioMgr::UpdateBgmState() {
    // Turning the music on restarts the common track from its beginning, looped and without a
    // fade, whichever track was playing before.
    if (isBgmOn())
        PlayBgm(BgmEnum::Common, true, false);
    else if (auto* source = bgmAudioSource.Get())
        source->Stop();
}

void AudioMgr::OnSwitchBgm(bool) {
    // The event's value is ignored; the switch itself is read again, so AudioSwitches remains the
    // one source of truth.
    UpdateBgmState();
}

void AudioMgr::PlayEffectSound(EffectSoundEnum effectSoundEnum, float volum) {
    if (!isAudioEffectOn()) return;
    // An absent entry and a null one both fail this test and lead to a load by name.
    if (ClipPtr clip = GetEffectSoundAudioClipByName(effectSoundEnum)) {
        PlayOnce(clip, volum);
        return;
    }
    eng::Ref<AudioMgr> self(this);
    TryLoadEffectSoundAudioClipByName(effectSoundEnum, [self, volum](ClipPtr loaded) {
        if (AudioMgr* mgr = self.Get()) mgr->PlayOnce(loaded, volum);
    });
}

void AudioMgr::PlayOnce(const ClipPtr& clip, float volum) {
    if (auto* player = effectSoundPlayer.Get()) player->PlayOneShot(clip, volum);
}

void AudioMgr::PlayCommonClickSound() {
    PlayEffectSound(EffectSoundEnum::CommonClick, 1);
}

AudioMgr::ClipPtr AudioMgr::GetEffectSoundAudioClipByName(EffectSoundEnum effectSoundEnum) const {
    auto it = effectSoundMap.find(effectSoundEnum);
    return it == effectSoundMap.end() ? nullptr : it->second;
}

// The result arrives through complete, which runs only with a non-null clip. A missing asset
// manager or a failed load ends in a warning and no call.
void AudioMgr::TryLoadEffectSoundAudioClipByName(EffectSoundEnum effectSoundEnum, ClipDone complete) {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets) {
        eng::Log::Warning("not found audio: " + NameOf(effectSoundEnum));
        return;
    }
    eng::Ref<AudioMgr> self(this);
    assets->LoadAudioByKey(NameOf(effectSoundEnum), [self, effectSoundEnum, complete](ClipPtr clip) {
        if (!clip) {
            eng::Log::Warning("not found audio: " + NameOf(effectSoundEnum));
            return;
        }
        // The clip is stored before complete runs, so a callback that plays the same sound finds
        // it in the map. If the manager is gone the clip is not kept but still handed on.
        if (AudioMgr* mgr = self.Get()) mgr->effectSoundMap[effectSoundEnum] = clip;
        if (complete) complete(clip);
    });
}

void AudioMgr::PreLoadEffectSoundAudioClipByName(EffectSoundEnum effectSoundEnum, ClipDone complete) {
    auto it = effectSoundMap.find(effectSoundEnum);
    if (it == effectSoundMap.end()) {
        TryLoadEffectSoundAudioClipByName(effectSoundEnum, std::move(complete));
        return;
    }
    // A sound already in the map is answered immediately, before this method returns, so callers
    // must be ready for complete to run inside the call.
    if (complete) complete(it->second);
}

}  // namespace game
