#pragma once
#include "engine/audio/AudioClip.h"

namespace eng {

// Where sounds play. A voice is one sound playing once on a channel, or the one music stream (a new stream
// replaces the old). Volumes are 0 to 1. A voice that plays to its end is reported on the main thread through
// Audio::VoiceFinished.
class AudioBackend {
public:
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // kNoVoice when the clip cannot be played (one log line).
    virtual Voice Play(const AudioClip& clip, bool stream, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace eng
