/*
 * Declares the order tutorial's adapter, which has no fields: each call finds the office or window
 * component afresh.
 */
#pragma once
#include "game/tutorial/seams/ITutorialOrders.h"

namespace game {

// The order tutorial's view of the order office and the order window.
class TutorialOrdersAdapter : public ITutorialOrders {
public:
    // Null while no office zone exists, so callers must test it before use.
    eng::GameObject* Office() override;
    PlainEvent* OfficeClickEvent() override;
    void SetOfficeLockedLookLayer(const std::string& layer) override;
    void ResumeOfficeLockedLookLayer() override;
    void SetOfficeLayer(const std::string& layer) override;
    void ResumeOfficeLayer() override;
    void UnLockAndViewEffect() override;
    bool IsOrderWindow(eng::GameObject& window) override;
    // Null when the object is not an order window or no item is available.
    eng::GameObject* GetRandomOrderItem(eng::GameObject& window) override;
    void SelectOrderItem(eng::GameObject& tile) override;
    eng::GameObject* Particulars(eng::GameObject& window) override;
    eng::Button* ExitBtn(eng::GameObject& window) override;
};

}  // namespace game
