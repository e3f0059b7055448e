#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/audio/BgmEnum.h"
#include "game/core/audio/EffectSoundEnum.h"
#include "game/core/audio/SoundClipField.h"

namespace game {

// The background music (one player, three tracks, volume fades) and the short sounds (one player, one-shots that
// overlap). Both obey the player's switches, read at each use. Sounds without a clip from the scene are loaded
// by name on first play and kept; a sound that cannot be loaded stays silent.
class AudioMgr : public eng::Component {
public:
    using ClipPtr = std::shared_ptr<eng::AudioClip>;
    using ClipDone = std::function<void(ClipPtr)>;

    static constexpr float kFadeInSeconds = 2.0f;
    static constexpr float kSwitchFadeOutSeconds = 0.5f;

    // The scene's players and clips.
    template <class V>
    void Reflect(V& v) {
        v("bgmAudioSource", bgmAudioSource);
        v("effectSoundPlayer", effectSoundPlayer);
        ReflectClip(v, "commonBgm", commonBgm);
        ReflectClip(v, "plotBgm", plotBgm);
        ReflectClip(v, "hotSellBgm", hotSellBgm);
        ReflectClip(v, "clipCommonClick", clipCommonClick);
        ReflectClip(v, "clipClose", clipClose);
        ReflectClip(v, "clipGetResWhenFly", clipGetResWhenFly);
        ReflectClip(v, "clipGetResWhenFly1", clipGetResWhenFly1);
        ReflectClip(v, "clipUpgradeDevice", clipUpgradeDevice);
        ReflectClip(v, "clipUpgradeBuildingProperty", clipUpgradeBuildingProperty);
        ReflectClip(v, "clipClickMascot", clipClickMascot);
        ReflectClip(v, "clipGetPraiseValue", clipGetPraiseValue);
        ReflectClip(v, "clipUnlockZone", clipUnlockZone);
        ReflectClip(v, "clipGetPraiseValuePhase", clipGetPraiseValuePhase);
        ReflectClip(v, "clipNoEnoughResWhenUpgrade", clipNoEnoughResWhenUpgrade);
        ReflectClip(v, "unlockZoneHammer", unlockZoneHammer);
        ReflectClip(v, "unlockZoneFireWorks", unlockZoneFireWorks);
        ReflectClip(v, "hotSellBigGuns", hotSellBigGuns);
        ReflectClip(v, "clipTreasureHuntClickIce", clipTreasureHuntClickIce);
        ReflectClip(v, "clipTreasureHuntBomb", clipTreasureHuntBomb);
        ReflectClip(v, "clipTreasureHuntGetStar", clipTreasureHuntGetStar);
        ReflectClip(v, "clipTreasureHuntGetItem", clipTreasureHuntGetItem);
    }

    static AudioMgr* Instance();
    void Awake() override;
    void OnDestroy() override;

    // The switches of the user record.
    bool isBgmOn() const;
    bool isAudioEffectOn() const;

    // Takes the scene's sound clips into the map and listens to the music-switch event. Once, at start-up.
    void Init();

    void PlayBgm(BgmEnum bgm, bool isLoop, bool isFade);
    void PlayBgmFadeOutAndFadeIn(BgmEnum bgm, bool isLoop);
    void BgmFadeOut(float duration, std::function<void()> complete);
    void PauseBgmSound();
    void ResumeBgmSound();
    void SetMute(bool isMute);
    // Toggle a switch; neither saves the user record.
    void SwitchBgm();
    void SwitchSoundEffect();
    void UpdateBgmState();
    void OnSwitchBgm(bool isBgmOn);

    void PlayEffectSound(EffectSoundEnum effectSoundEnum, float volum);
    void PlayCommonClickSound();
    ClipPtr GetEffectSoundAudioClipByName(EffectSoundEnum effectSoundEnum) const;
    void TryLoadEffectSoundAudioClipByName(EffectSoundEnum effectSoundEnum, ClipDone complete);
    void PreLoadEffectSoundAudioClipByName(EffectSoundEnum effectSoundEnum, ClipDone complete);

    // Set in the scene.
    eng::Ref<eng::AudioSource> bgmAudioSource;
    eng::Ref<eng::AudioSource> effectSoundPlayer;
    ClipPtr commonBgm;
    ClipPtr plotBgm;
    ClipPtr hotSellBgm;
    ClipPtr clipCommonClick;
    ClipPtr clipClose;
    ClipPtr clipGetResWhenFly;
    ClipPtr clipGetResWhenFly1;
    ClipPtr clipUpgradeDevice;
    ClipPtr clipUpgradeBuildingProperty;
    ClipPtr clipClickMascot;
    ClipPtr clipGetPraiseValue;
    ClipPtr clipUnlockZone;
    ClipPtr clipGetPraiseValuePhase;
    ClipPtr clipNoEnoughResWhenUpgrade;
    ClipPtr unlockZoneHammer;
    ClipPtr unlockZoneFireWorks;
    ClipPtr hotSellBigGuns;
    ClipPtr clipTreasureHuntClickIce;
    ClipPtr clipTreasureHuntBomb;
    ClipPtr clipTreasureHuntGetStar;
    ClipPtr clipTreasureHuntGetItem;

private:
    template <class V>
    static void ReflectClip(V& v, std::string_view name, ClipPtr& clip) {
        SoundClipField field(clip);
        v(name, field);
    }
    ClipPtr BgmClip(BgmEnum bgm) const;
    // Fades the music player's volume to `to`; the tween dies with the player.
    void FadeBgm(float to, float duration, std::function<void()> complete);
    void PlayOnce(const ClipPtr& clip, float volum);

    std::map<EffectSoundEnum, ClipPtr> effectSoundMap;
};

}  // namespace game
