/*
 * Picks, for a feature interface, the class that `TutorialSeams::Get` falls back to while nothing
 * is installed. A specialisation must be declared before the first use of `Get` with its
 * interface, because that use would otherwise instantiate the primary template, which names
 * TutorialUnwired.
 */
#pragma once
#include "game/tutorial/seams/TutorialFeatureUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

// The feature tutorials' neighbours, reached through `TutorialSeams` like the others.
template <>
struct TutorialUnwiredDefault<ITutorialRightBottomButtons> {
    using type = TutorialRightBottomButtonsUnwired;
};
template <>
struct TutorialUnwiredDefault<ITutorialOrders> {
    using type = TutorialOrdersUnwired;
};
template <>
struct TutorialUnwiredDefault<ITutorialMaterialGather> {
    using type = TutorialMaterialGatherUnwired;
};

template <>
struct TutorialUnwiredDefault<ITutorialBeltLineUp> {
    using type = TutorialBeltLineUpUnwired;
};
template <>
struct TutorialUnwiredDefault<ITutorialQuickUpgrade> {
    using type = TutorialQuickUpgradeUnwired;
};

template <>
struct TutorialUnwiredDefault<ITutorialTreasureHunt> {
    using type = TutorialTreasureHuntUnwired;
};

}  // namespace game
