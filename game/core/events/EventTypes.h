/*
 * Gives each event signature a short name, so that channels and listeners agree on their argument
 * lists. The payload classes are only declared here, which spares the many users of events their
 * full headers.
 */
#pragma once
#include <string>

#include "game/core/events/GameEvent.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace eng {
class GameObject;
}

namespace game {

// Payload types owned by other parts of the game; the enumerations are scoped and int-based.
class Guest;
// A declaration is enough because the events pass pointers; a listener that uses the object
// includes its header itself.
class Airplane;
class WindowBase;
// With the underlying type fixed, the enumeration can be passed by value before its enumerators
// are known. The full definition must have int as its underlying type too.
enum class GuestBehaviorEnum : int;
enum class RedPointPos : int;
enum class MaterialZoneIdEnum : int;
enum class GuestEmojiMoment : int;
enum class AdBtnPosEnum : int;

using PlainEvent = GameEvent<>;
using GuestEvent = GameEvent<Guest*>;
using IntEvent = GameEvent<int>;
using FloatEvent = GameEvent<float>;
using BoolEvent = GameEvent<bool>;
using StringEvent = GameEvent<const std::string&>;
using ParkObjIdEvent = GameEvent<parkObjIdEnum>;
using PropertyEvent = GameEvent<parkObjIdEnum, PropertyIdEnum>;
// (building, property).
using BuildingUpgradeEvent = GameEvent<parkObjIdEnum, PropertyIdEnum>;
using DeviceUpgradeEvent = GameEvent<parkObjIdEnum>;
// (old value, new value).
using PraiseChangeEvent = GameEvent<float, float>;
using GameObjEvent = GameEvent<eng::GameObject*>;
using BadBehaviourEvent = GameEvent<GuestBehaviorEnum, Guest*>;
using RedPointEvent = GameEvent<RedPointPos>;
using AirPlaneEvent = GameEvent<Airplane*>;
using MaterialZoneEvent = GameEvent<MaterialZoneIdEnum>;
using GuestMomentEvent = GameEvent<GuestEmojiMoment>;
using AdEvent = GameEvent<AdBtnPosEnum>;
using WindowEvent = GameEvent<WindowBase*>;

}  // namespace game
