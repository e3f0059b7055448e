#pragma once
#include <map>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

class AudioPlayer;

// The audio service: the backend every player plays through and the routing of finished voices to their
// players. Until Init (or after Shutdown) sounds go to a null backend.
class Audio {
public:
    // SDL_mixer unless headless; the null backend when there is no device.
    static void Init(bool headless);
    static void UseBackend(std::unique_ptr<AudioBackend> backend);
    static void Shutdown();
    static AudioBackend& backend();

    // Main thread: the voice played to its end.
    static void VoiceFinished(AudioBackend::Voice voice);
    static void Watch(AudioBackend::Voice voice, AudioPlayer* player);
    static void Unwatch(AudioBackend::Voice voice);
};

}  // namespace eng
