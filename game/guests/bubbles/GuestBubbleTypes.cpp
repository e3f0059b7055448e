/*
 * Enters the components of guest bubbles, emoji and misbehaviours in the engine's type registry,
 * each under a text name equal to its class name. One call registers them all.
 */
#include "game/guests/bubbles/GuestBubbleTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/guests/badbehaviour/BadBehaviorNodeMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/badbehaviour/Rubbish.h"
#include "game/guests/bubbles/GuestBubbleForBadBehaviour.h"
#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/guests/emoji/GuestEmojiRenderer.h"

namespace game {

void RegisterGuestBubbleTypes() {
    // The name is a plain string that the compiler doesn't tie to the class, so renaming a class
    // leaves its registered name as it was.
    eng::TypeRegistry::Register<GuestBubbleView>("GuestBubbleView");
    eng::TypeRegistry::Register<GuestBubbleTipsForUnlock>("GuestBubbleTipsForUnlock");
    eng::TypeRegistry::Register<GuestBubbleWordView>("GuestBubbleWordView");
    eng::TypeRegistry::Register<GuestBubbleForBadBehaviour>("GuestBubbleForBadBehaviour");
    eng::TypeRegistry::Register<BadBehaviourObj>("BadBehaviourObj");
    eng::TypeRegistry::Register<BadBehaviorNodeMgr>("BadBehaviorNodeMgr");
    eng::TypeRegistry::Register<Rubbish>("Rubbish");
    eng::TypeRegistry::Register<GuestEmojiRenderer>("GuestEmojiRenderer");
}

}  // namespace game
