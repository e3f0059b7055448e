/*
 * Binds the activity zones' classes to the strings they are registered under, 21 types in all, and
 * then binds one method by name. It only fills the two engine registries and keeps no state of its
 * own. A new component for these zones needs its include above and a line in the function below.
 */
#include "game/park/zones/ActivityZoneTypes.h"

#include "engine/data/MethodRegistry.h"
#include "engine/data/TypeRegistry.h"
#include "game/park/zones/playsnow/OnePlaceEasyDevice.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/playsnow/RockingHorseDevice.h"
#include "game/park/zones/playsnow/SkiRing.h"
#include "game/park/zones/playsnow/SkiRingDevice.h"
#include "game/park/zones/playsnow/WaiterRestRoom.h"
#include "game/park/zones/playzone/PlayZoneDevice.h"
#include "game/park/zones/playzone/PlayZoneDeviceSingle.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"
#include "game/park/zones/skihigh/SkiHighCableCarSeat.h"
#include "game/park/zones/skihigh/SkiHighHouse.h"
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "game/park/zones/skilow/SkiLowHouse.h"
#include "game/park/zones/skilow/SkiLowZoneBelt.h"
#include "game/park/zones/skilow/SkiLowZoneBeltItem.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/park/zones/snowsculpture/SnowSculptureBaseDevice.h"
#include "game/park/zones/snowsculpture/SnowSculptureControlRoom.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

namespace game {

void RegisterActivityZoneTypes() {
    using eng::TypeRegistry;
    // Each string repeats its class name by hand. The compiler checks the class but not the
    // string, so a misspelled string still compiles and registers the type under the wrong name.
    TypeRegistry::Register<SkiLowZoneMgr>("SkiLowZoneMgr");
    TypeRegistry::Register<SkiLowZoneBelt>("SkiLowZoneBelt");
    TypeRegistry::Register<SkiLowZoneBeltItem>("SkiLowZoneBeltItem");
    TypeRegistry::Register<SkiLowHouse>("SkiLowHouse");
    TypeRegistry::Register<SkiHighZoneMgr>("SkiHighZoneMgr");
    TypeRegistry::Register<SkiHighZoneCableCar>("SkiHighZoneCableCar");
    TypeRegistry::Register<SkiHighCableCarSeat>("SkiHighCableCarSeat");
    TypeRegistry::Register<SkiHighHouse>("SkiHighHouse");
    TypeRegistry::Register<SnowSculptureZoneMgr>("SnowSculptureZoneMgr");
    TypeRegistry::Register<SnowSculptureBaseDevice>("SnowSculptureBaseDevice");
    TypeRegistry::Register<SnowSculptureControlRoom>("SnowSculptureControlRoom");
    TypeRegistry::Register<PlaySnowZoneMgr>("PlaySnowZoneMgr");
    TypeRegistry::Register<RockingHorseDevice>("RockingHorseDevice");
    TypeRegistry::Register<SkiRingDevice>("SkiRingDevice");
    TypeRegistry::Register<SkiRing>("SkiRing");
    // SlideDevice and SwingDevice are two separate types with a registration each, though neither
    // has a header of its own name among the includes.
    TypeRegistry::Register<SlideDevice>("SlideDevice");
    TypeRegistry::Register<SwingDevice>("SwingDevice");
    TypeRegistry::Register<WaiterRestRoom>("WaiterRestRoom");
    TypeRegistry::Register<PlayZoneDeviceSingle>("PlayZoneDeviceSingle");
    TypeRegistry::Register<PlayZoneDevice>("PlayZoneDevice");
    TypeRegistry::Register<PlayZoneMachineUnit>("PlayZoneMachineUnit");
    // Clip events reach a method by a string, so the method needs an entry besides its type's. The
    // key is the class name, a dot and the method name. Renaming OnSkiEnd breaks the build at the
    // pointer but not at the string, so the two have to be changed together, along with any clip
    // that carries the old key.
    eng::MethodRegistry::Register<SkiRing>("SkiRing.OnSkiEnd", &SkiRing::OnSkiEnd);
}

}  // namespace game
