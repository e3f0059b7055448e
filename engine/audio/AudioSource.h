#pragma once
#include <memory>

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"
#include "engine/data/TemplateFields.h"

namespace eng {

// A sound player on an object (AudioPlayer as a component). Volume has a getter and a setter so a tween can fade
// it. Disabling or destroying it stops its clip.
class AudioSource : public Component {
public:
    AudioSource() : player_("AudioSource") {}

    template <class V>
    void Reflect(V& v) {
        v("clip", player_.clip);
        v("loop", loop_);
        v("volume", volume_);
        v("mute", mute_);
        v("stream", stream_);
    }

    const std::shared_ptr<AudioClip>& clip() const { return player_.clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { player_.clip = std::move(clip); }
    bool loop() const { return player_.loop(); }
    void SetLoop(bool loop) { player_.SetLoop(loop); }
    float volume() const { return player_.volume(); }
    void SetVolume(float volume) { player_.SetVolume(volume); }
    bool mute() const { return player_.mute(); }
    void SetMute(bool mute) { player_.SetMute(mute); }

    void Play() { player_.Play(); }
    void Stop() { player_.Stop(); }
    void Pause() { player_.Pause(); }
    void UnPause() { player_.UnPause(); }
    bool isPlaying() const { return player_.isPlaying(); }
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1) {
        player_.PlayOneShot(clip, volumeScale);
    }

    void Awake() override;
    void OnDisable() override { player_.Stop(); }

private:
    // Template values, handed to the player when the component wakes.
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool stream_ = false;
    AudioPlayer player_;
};

}  // namespace eng
