#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// Headless or deviceless audio: voices keep their state (the clip's name, playing, paused, volume) but make no
// sound and, with no decoding, never play to an end by themselves.
class NullAudioBackend : public AudioBackend {
public:
    struct VoiceState {
        std::string clip;
        bool stream = false;
        bool paused = false;
        float volume = 1;
    };

    const char* name() const override { return "null"; }
    Voice Play(const AudioClip& clip, bool stream, float volume) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

    // The state of a voice that has not been stopped, or null.
    const VoiceState* Find(Voice voice) const;
    size_t voiceCount() const { return voices_.size(); }

private:
    VoiceState* Mutable(Voice voice);

    std::map<Voice, VoiceState> voices_;
    Voice next_ = 1;
};

}  // namespace eng
