/*
 * Answers the main page about the two bubble events: counts come from the data handlers, while
 * starting an event and looking at the airplane go to the managers.
 */
#include "game/startup/BubbleEventsMainPageQueries.h"

#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/features/events/PublicityBubbleMgr.h"

namespace game {

namespace {

// Pairs the bubbles gathered with the number the current level asks for. Without a level config
// the target is 0, so 3 gathered bubbles give {3, 0}.
template <class Dto>
IMainPageQueries::GatherCount CountOf(const Dto& dto) {
    return {dto.bubbleNum, dto.curLevelConfig ? dto.curLevelConfig->bubbleNum : 0};
}

}  // namespace

IMainPageQueries::GatherCount BubbleEventsMainPageQueries::GetAirplaneBubbles() {
    return CountOf(AirplaneBubbleDataHandler::Instance().GetAirplaneBubbleDto());
}

IMainPageQueries::GatherCount BubbleEventsMainPageQueries::GetPublicityBubbles() {
    return CountOf(PublicityBubbleDataHandler::Instance().GetPublicityBubbleDto());
}

bool BubbleEventsMainPageQueries::TryStartAirplaneEvent() { return AirplaneBubbleMgr::Instance().TryStartAirplaneEvent(); }

bool BubbleEventsMainPageQueries::TryStartPublicityEvent() {
    return PublicityBubbleMgr::Instance().TryStartPublicityEvent();
}

void BubbleEventsMainPageQueries::LookAtTheAirplane() {
    if (AirplaneGiveMoneyEventMgr::instance) AirplaneGiveMoneyEventMgr::instance->LookAtTheAirplane();
}

bool BubbleEventsMainPageQueries::IsAirplaneNull() {
    // A missing manager counts as no airplane, and the short circuit keeps it from being
    // dereferenced.
    return !AirplaneGiveMoneyEventMgr::instance || AirplaneGiveMoneyEventMgr::instance->IsAirplaneNull();
}

}  // namespace game
