/*
 * Builds the guest page by copying a template cell for each guest record, and passes control
 * between the hub, the cells and the detail window. Init links the hub and creates the cells; a
 * tapped unlocked cell calls back into OpenContent with its record. Closing goes through the Close
 * override, which brings the hub back.
 */
#include "game/features/orders/collections/GuestIllustratedBookWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/collections/GuestIllustratedBookContentWindow.h"
#include "game/features/orders/collections/IllustratedBookWindow.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/ui/help/RuleExplainWindow.h"

namespace game {

// Expects one call per window, since each call adds button listeners and appends cells. A missing
// guest list counts as empty, and the buttons are bound before the template check, so the page can
// still be closed without any cells.
void GuestIllustratedBookWindow::Init(IllustratedBookWindow* hub) {
    facade = eng::Ref<IllustratedBookWindow>(hub);
    guestData = GuestDataHandler::Instance().GetAllGuestInfoDtos().value_or(std::vector<GuestInfoDto>{});
    using Self = GuestIllustratedBookWindow;
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnClose));
    if (helpBtn) helpBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnHelp));
    if (!guestsItem || !guestItemParent) return;
    for (const auto& dto : guestData) {
        eng::GameObject* copy =
            eng::TemplateInstantiator::Instantiate(guestsItem->gameObject(), guestItemParent.Get());
        auto* cell = copy ? copy->GetComponent<GuestIllustratedBookItem>() : nullptr;
        // A failed copy, or one without the cell component, is left out, so items can be shorter
        // than guestData.
        if (!cell) continue;
        cell->Init(dto, this);
        items.emplace_back(cell);
    }
}

void GuestIllustratedBookWindow::OnHelp() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<RuleExplainWindow>("RuleExplainWindow", [](RuleExplainWindow* window) {
        if (window) window->Init(RuleType::Guest);
    });
}

void GuestIllustratedBookWindow::OpenContent(const GuestInfoDto& data) {
    if (!WindowMgr::instance) return;
    eng::Ref<GuestIllustratedBookWindow> self(this);
    // The window opens asynchronously, so the record is captured by value and this page through a
    // Ref that is tested before use.
    WindowMgr::instance->ShowAsync<GuestIllustratedBookContentWindow>(
        "GuestIllustratedBookContentWindow", [self, data](GuestIllustratedBookContentWindow* window) {
            if (window && self) window->Init(data, self.Get());
        });
}

void GuestIllustratedBookWindow::Close() {
    // A repeated close request stops here, so the hub is shown and the base close started only
    // once.
    if (IsClosing()) return;
    if (IllustratedBookWindow* hub = facade.Get()) hub->SetWindowView(true);
    WindowBase::Close();
}

}  // namespace game
