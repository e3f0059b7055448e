#pragma once
#include "game/tutorial/seams/TutorialFeatureStandIns.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

// The feature tutorials' neighbours, reached through `TutorialSeams` like the others.
template <>
struct TutorialStandIn<ITutorialCameraFocus> {
    using type = TutorialCameraFocusStandIn;
};
template <>
struct TutorialStandIn<ITutorialRightBottomButtons> {
    using type = TutorialRightBottomButtonsStandIn;
};
template <>
struct TutorialStandIn<ITutorialOrders> {
    using type = TutorialOrdersStandIn;
};
template <>
struct TutorialStandIn<ITutorialMaterialGather> {
    using type = TutorialMaterialGatherStandIn;
};

template <>
struct TutorialStandIn<ITutorialBeltLineUp> {
    using type = TutorialBeltLineUpStandIn;
};
template <>
struct TutorialStandIn<ITutorialQuickUpgrade> {
    using type = TutorialQuickUpgradeStandIn;
};

template <>
struct TutorialStandIn<ITutorialTreasureHunt> {
    using type = TutorialTreasureHuntStandIn;
};

}  // namespace game
