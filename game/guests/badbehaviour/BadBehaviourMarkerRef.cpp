/*
 * Notes the marker's use number when the hold is taken and yields the marker only while that
 * number still matches.
 */
#include "game/guests/badbehaviour/BadBehaviourMarkerRef.h"

#include "game/guests/badbehaviour/BadBehaviourObj.h"

namespace game {

BadBehaviourMarkerRef::BadBehaviourMarkerRef(BadBehaviourObj* marker)
    : marker_(marker), use_(marker ? marker->Use() : 0) {}

BadBehaviourObj* BadBehaviourMarkerRef::Get() const {
    BadBehaviourObj* marker = marker_.Get();
    return marker && marker->Use() == use_ ? marker : nullptr;
}

}  // namespace game
