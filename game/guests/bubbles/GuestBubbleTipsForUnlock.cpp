#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"

#include "engine/core/GameObject.h"

namespace game {

void GuestBubbleTipsForUnlock::Remove() {
    if (!isDestroyed()) eng::Object::Destroy(&gameObject());
}

}  // namespace game
