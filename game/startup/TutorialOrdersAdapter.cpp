/*
 * Forwards the order tutorial's requests to the order office and the order window, and holds no
 * state of its own. Office calls read OrderSystemZone::instance anew each time, while window calls
 * look up a component on the object handed in. When the zone or component is absent, getters
 * return null and actions do nothing.
 */
#include "game/startup/TutorialOrdersAdapter.h"

#include "engine/core/GameObject.h"
#include "game/features/orders/orders/OrderSystemItem.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/OrderSystemZone.h"

namespace game {

eng::GameObject* TutorialOrdersAdapter::Office() {
    return OrderSystemZone::instance ? &OrderSystemZone::instance->gameObject() : nullptr;
}

// The pointer leads to the zone's own onClick member, so it must not be used past the life of that
// zone.
PlainEvent* TutorialOrdersAdapter::OfficeClickEvent() {
    return OrderSystemZone::instance ? &OrderSystemZone::instance->onClick : nullptr;
}

void TutorialOrdersAdapter::SetOfficeLockedLookLayer(const std::string& layer) {
    if (OrderSystemZone::instance) OrderSystemZone::instance->SetNotUnlockObjSortingLayer(layer);
}

void TutorialOrdersAdapter::ResumeOfficeLockedLookLayer() {
    if (OrderSystemZone::instance) OrderSystemZone::instance->ResumeNotUnlockObjSortingLayer();
}

void TutorialOrdersAdapter::SetOfficeLayer(const std::string& layer) {
    if (OrderSystemZone::instance) OrderSystemZone::instance->SetSortingLayer(layer);
}

void TutorialOrdersAdapter::ResumeOfficeLayer() {
    if (OrderSystemZone::instance) OrderSystemZone::instance->ResumeSortingLayer();
}

void TutorialOrdersAdapter::UnLockAndViewEffect() {
    if (OrderSystemZone::instance) OrderSystemZone::instance->UnLockAndViewEffect(nullptr);
}

bool TutorialOrdersAdapter::IsOrderWindow(eng::GameObject& window) {
    return window.GetComponent<OrderSystemWindow>() != nullptr;
}

// Either lookup can fail: the object may not be an order window, or the window may have no item to
// give. Both cases give null.
eng::GameObject* TutorialOrdersAdapter::GetRandomOrderItem(eng::GameObject& window) {
    auto* board = window.GetComponent<OrderSystemWindow>();
    OrderSystemItem* tile = board ? board->GetRandomOrderItem() : nullptr;
    return tile ? &tile->gameObject() : nullptr;
}

// Calls OnTick directly on the item component, so the tile should be an object such as
// GetRandomOrderItem returns; another object is ignored.
void TutorialOrdersAdapter::SelectOrderItem(eng::GameObject& tile) {
    if (auto* item = tile.GetComponent<OrderSystemItem>()) item->OnTick();
}

eng::GameObject* TutorialOrdersAdapter::Particulars(eng::GameObject& window) {
    auto* board = window.GetComponent<OrderSystemWindow>();
    OrderSystemParticulars* panel = board ? board->GetParticularForTutorial() : nullptr;
    return panel ? &panel->gameObject() : nullptr;
}

eng::Button* TutorialOrdersAdapter::ExitBtn(eng::GameObject& window) {
    auto* board = window.GetComponent<OrderSystemWindow>();
    return board ? board->exitBtn.Get() : nullptr;
}

}  // namespace game
