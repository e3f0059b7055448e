/*
 * Shows collection progress on the hub and opens the sculpture and guest pages over it. Init
 * counts the opening, takes the shared statistics record and writes the texts from it. Opening a
 * page requests its window and then deactivates the hub without closing it, so the page can hold a
 * reference to the hub and reactivate it through SetWindowView.
 */
#include "game/features/orders/collections/IllustratedBookWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/collections/GuestIllustratedBookWindow.h"
#include "game/features/orders/collections/IllustratedBookDataHandler.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"

namespace game {

// Builds rich text in which only the first number is coloured: 3 of 12 reads 3/12 with the 3
// tinted.
std::string IllustratedBookWindow::Ratio(int cur, int total) {
    return "<color=#ea825e>" + std::to_string(cur) + "</color>/" + std::to_string(total);
}

// Expects one call per opened window: each call raises the opening count and adds the button
// listeners. The handler must have been initialised before, or bookData is null and the texts stay
// untouched.
void IllustratedBookWindow::Init() {
    auto& book = IllustratedBookDataHandler::Instance();
    book.AddOpenIllustratedBookWindowOneTime();
    bookData = book.GetIllustratedBookDTO();
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &IllustratedBookWindow::OnClose));
    if (snowSculptureBtn)
        snowSculptureBtn->onClick.AddListener(eng::Delegate<>::Method(this, &IllustratedBookWindow::OnSnowSculpture));
    if (guestBtn) guestBtn->onClick.AddListener(eng::Delegate<>::Method(this, &IllustratedBookWindow::OnGuest));
    SetText();
}

void IllustratedBookWindow::SetText() {
    if (!bookData) return;
    // Either text may be absent from the layout, so ratio and percentage are written
    // independently.
    auto fill = [](eng::Text* ratio, eng::Text* progress, int cur, int total) {
        if (ratio) ratio->SetText(Ratio(cur, total));
        if (progress) progress->SetText(std::to_string(IllustratedBookDataHandler::Percent(cur, total)) + "%");
    };
    if (const auto& s = bookData->snowSculptureStatisticalDto)
        fill(snowSculptureGatherRatio_ratioTxt.Get(), snowSculptureGatherProgress_ratioTxt.Get(), s->curNum,
             s->totalNum);
    if (const auto& g = bookData->guestStatisticalDto)
        fill(guestGatherRatio_ratioTxt.Get(), guestGatherProgress_ratioTxt.Get(), g->curNum, g->totalNum);
}

void IllustratedBookWindow::OnSnowSculpture() {
    // Leaving before SetWindowView keeps the hub visible when no window manager exists to open a
    // page.
    if (!WindowMgr::instance) return;
    eng::Ref<IllustratedBookWindow> self(this);
    WindowMgr::instance->ShowAsync<SnowSculptureIllustratedBookWindow>(
        "SnowSculptureIllustratedBookWindow", [self](SnowSculptureIllustratedBookWindow* page) {
            if (page && self) page->Init(self.Get());
        });
    SetWindowView(false);
}

void IllustratedBookWindow::OnGuest() {
    if (!WindowMgr::instance) return;
    eng::Ref<IllustratedBookWindow> self(this);
    WindowMgr::instance->ShowAsync<GuestIllustratedBookWindow>("GuestIllustratedBookWindow",
                                                               [self](GuestIllustratedBookWindow* page) {
                                                                   if (page && self) page->Init(self.Get());
                                                               });
    // The hub is hidden right after the request, without waiting for the page.
    // GuestIllustratedBookWindow::Close shows it again through the reference passed to Init.
    SetWindowView(false);
}

void IllustratedBookWindow::SetWindowView(bool isView) { gameObject().SetActive(isView); }

}  // namespace game
