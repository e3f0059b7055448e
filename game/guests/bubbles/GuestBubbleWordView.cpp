/*
 * Shows a line of text over a guest for a set time. ShowOver takes a bubble from the pool or asks
 * the factory for one, Place checks that the visit it was meant for still runs, and Init attaches
 * it, sets the text and starts the timer. The timer, the progress bar and the guest's leaving all
 * end in Remove, which acts once per showing.
 */
#include "game/guests/bubbles/GuestBubbleWordView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/bubbles/OverHeadListeners.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

void GuestBubbleWordView::ShowOver(Guest* guest, const std::string& word, float duration) {
    if (!guest) return;
    if (ObjPoolMgr* pools = ObjPoolMgr::Instance())
        if (eng::GameObject* obj = pools->GetObj(kPoolKey, &guest->transform())) {
            Place(obj, guest, guest->life(), word, duration);
            return;
        }
    GameSceneObjMgr* factory = GameSceneObjMgr::instance;
    if (!factory) return;
    eng::Ref<Guest> owner(guest);
    // The factory may answer after the guest has begun another visit, so the number is taken now
    // and compared in Place.
    const int life = guest->life();
    factory->GenOneGuestWordBubble([owner, life, word, duration](eng::GameObject* obj) {
        Place(obj, owner.Get(), life, word, duration);
    });
}

void GuestBubbleWordView::Place(eng::GameObject* obj, Guest* guest, int life, const std::string& word,
                                float duration) {
    if (!obj) return;
    auto* view = obj->GetComponent<GuestBubbleWordView>();
    if (!guest || guest->life() != life || !view) {
        ObjPoolMgr::Release(obj);
        return;
    }
    view->Init(guest, word, duration);
}

Guest* GuestBubbleWordView::guest() const { return _guest.Get(); }

void GuestBubbleWordView::Awake() {
    if (eng::TextMesh* t = text.Get()) t->text.reserve(kWordRoom);
}

void GuestBubbleWordView::Init(Guest* guest, const std::string& word, float duration) {
    _guest = guest;
    _showing = true;
    transform().SetParent(&guest->transform(), false);
    transform().SetLocalPosition({0, kLocalHeight, 0});
    if (eng::TextMesh* t = text.Get()) t->text = word;
    // Comes after the text is set, since the width is measured from the new words.
    FitBack();
    Subscribe(true);
    if (TimeMgr::instance) {
        eng::Ref<GuestBubbleWordView> self(this);
        _hideDelay = TimeMgr::instance->DelayDo(duration, [self] {
            if (GuestBubbleWordView* v = self.Get()) v->Remove();
        });
    }
}

void GuestBubbleWordView::FitBack() {
    eng::SpriteRenderer* pill = back.Get();
    eng::TextMesh* t = text.Get();
    eng::RenderBackend* backend = eng::Graphics::Backend();
    if (!pill || !t || !backend) return;
    // The template width is read once. Later the pill may already be widened, and taking that as
    // the minimum would keep it wide for shorter words.
    if (_backWidth == 0) _backWidth = pill->size.x;
    const float textWidth = t->LocalSize(*backend).x * t->transform().localScale().x;
    // Each side gets 0.6: a text 3 wide needs 4.2, which wins over a template width of 4 but not
    // over 5.
    pill->size.x = std::max(_backWidth, textWidth + 2 * kSidePadding);
}

void GuestBubbleWordView::Subscribe(bool on) {
    Guest* g = _guest.Get();
    if (!g || on == _subscribed) return;
    _subscribed = on;
    SetOverHeadListeners(*g, on, eng::Delegate<bool>::Method(this, &GuestBubbleWordView::OnProgressBar),
                         eng::Delegate<Guest*>::Method(this, &GuestBubbleWordView::OnGuestRemove));
}

void GuestBubbleWordView::Remove() {
    if (isDestroyed() || !_showing) return;
    _showing = false;
    Subscribe(false);
    // The pooled object is used again, so a timer left running could end its next showing early.
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(_hideDelay);
    ObjPoolMgr::Release(&gameObject());
}

void GuestBubbleWordView::OnDestroy() {
    Subscribe(false);
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(_hideDelay);
}

}  // namespace game
