/*
 * Enters the collections' windows and their cells in the engine's type registry, each under a
 * string equal to its class name. One call does the whole set, and it has to run before anything
 * looks one of these types up by name.
 */
#include "game/features/orders/collections/CollectionsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/features/orders/collections/FunctionalCardIntroduceWindow.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"
#include "game/features/orders/collections/GuestIllustratedBookContentWindow.h"
#include "game/features/orders/collections/GuestIllustratedBookWindow.h"
#include "game/features/orders/collections/IllustratedBookWindow.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookContentWindow.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"

namespace game {

// The cells FunctionalCardItem and FunctionalCardItemParent have no include of their own here:
// FunctionalCardWindow.h brings in the row's header, which brings in the card's.
void RegisterCollectionsTypes() {
    using eng::TypeRegistry;
    // The names are plain strings, so renaming a class does not change them; the string has to be
    // kept in step by hand.
    TypeRegistry::Register<FunctionalCardItem>("FunctionalCardItem");
    TypeRegistry::Register<FunctionalCardItemParent>("FunctionalCardItemParent");
    TypeRegistry::Register<FunctionalCardWindow>("FunctionalCardWindow");
    TypeRegistry::Register<FunctionalCardIntroduceWindow>("FunctionalCardIntroduceWindow");
    TypeRegistry::Register<IllustratedBookWindow>("IllustratedBookWindow");
    TypeRegistry::Register<GuestIllustratedBookItem>("GuestIllustratedBookItem");
    TypeRegistry::Register<GuestIllustratedBookWindow>("GuestIllustratedBookWindow");
    TypeRegistry::Register<GuestIllustratedBookContentWindow>("GuestIllustratedBookContentWindow");
    TypeRegistry::Register<SnowSculptureItem>("SnowSculptureItem");
    TypeRegistry::Register<SnowSculptureIllustratedBookWindow>("SnowSculptureIllustratedBookWindow");
    TypeRegistry::Register<SnowSculptureIllustratedBookContentWindow>("SnowSculptureIllustratedBookContentWindow");
}

}  // namespace game
