/*
 * Passes the bubble's tap to the main page queries and clears the shared instance on destruction.
 */
#include "game/ui/SchoolGuestBubble.h"

#include "game/ui/IMainPageQueries.h"

namespace game {

void SchoolGuestBubble::OnDestroy() {
    if (instance == this) instance = nullptr;
    EventBubbleBase::OnDestroy();
}

void SchoolGuestBubble::OnButtonClicked() { IMainPageQueries::Get().OnSchoolBubbleOrBusClick(); }

}  // namespace game
