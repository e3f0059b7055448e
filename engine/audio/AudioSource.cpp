/*
 * Hands the template values to the player on waking; later setter calls go straight to the player.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"

namespace eng {

void AudioSource::Awake() {
    player_.SetLabel(gameObject().name());
    player_.SetLoop(loop_);
    player_.SetVolume(volume_);
    player_.SetMute(mute_);
    player_.stream = stream_;
}

}  // namespace eng
