/*
 * Runs one showing after another of a pooled reward bubble. Init puts it over the guest, reports
 * it to the dispatcher and listens to the guest; a tap or the guest's leaving ends in Remove,
 * which takes the listeners off and returns the object to the pool. The _removed flag marks the
 * time between showings, so late taps and second removals do nothing.
 */
#include "game/guests/bubbles/GuestBubbleView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/bubbles/OverHeadListeners.h"
#include "game/services/AnalysisMgr.h"

namespace game {

namespace {
// Background orders are drawn from [1, kMaxOrder]; the icon sits one above its background.
constexpr int kMaxOrder = 9999;
}  // namespace

const char* GuestBubbleView::ImageName(GuestBubbleEnum kind) { return NameOf(kind); }

void GuestBubbleView::Awake() {
    // Counted before a showing can add anything; Remove destroys the children beyond this number.
    // With 2 template children and one finger added, only the child at index 2 goes.
    _ownChildren = transform().childCount();
    if (SceneObjClickListener* area = clickArea.Get()) {
        eng::Ref<GuestBubbleView> self(this);
        area->AddListener([self] {
            if (GuestBubbleView* view = self.Get()) view->OnClick();
        });
    }
}

void GuestBubbleView::Init(GuestBubbleEnum kind, IBubbleGuest* carrier) {
    eng::Component* owner = carrier ? carrier->BubbleGuestComponent() : nullptr;
    Guest* g = owner ? owner->gameObject().GetComponent<Guest>() : nullptr;
    guestBubbleType = kind;
    _guest = g;
    _removed = false;
    // A bubble that was moved to another layer comes out of the pool still on it, so it is put
    // back first.
    if (_layerMoved) ResumeSortingLayer();
    _layerMoved = false;
    GuestBubbleMgr::Instance().OnBubbleShow(this);
    // The showing is reported before this check, so the report that Remove makes has its
    // counterpart even when there is no guest.
    if (!g) {
        Remove();
        return;
    }
    transform().SetParent(&g->transform(), false);
    transform().SetLocalPosition({0, 0, 0});
    if (spriteRenderer) ShowPicture(kind);
    AnalysisMgr::Instance().AriseGuestBubble();
    InitSortingOrder();
    Subscribe(true);
    // A bubble arriving while the guest's bar already runs waits for the bar's end.
    if (g->progressBarTween()) gameObject().SetActive(false);
}

// The kinds' pictures are read at start-up and kept; one not read yet comes a frame later, taken only while the bubble
// still shows that kind (a pooled bubble may show another by then).
void GuestBubbleView::ShowPicture(GuestBubbleEnum kind) {
    if (auto kept = TexMgr::Instance().KeptGuestBubbleImg(kind)) {
        spriteRenderer->sprite = std::move(kept);
        return;
    }
    eng::Ref<GuestBubbleView> self(this);
    TexMgr::Instance().LoadGuestBubbleImg(kind, [self, kind](std::shared_ptr<eng::Sprite> loaded) {
        GuestBubbleView* view = self.Get();
        if (view && view->spriteRenderer && loaded && view->guestBubbleType == kind)
            view->spriteRenderer->sprite = std::move(loaded);
    });
}

// Null when the icon is missing, has no parent or its parent has no renderer; Picture then falls
// back to the icon, and InitSortingOrder leaves the orders as they are.
eng::SpriteRenderer* GuestBubbleView::Background() const {
    eng::SpriteRenderer* icon = spriteRenderer.Get();
    eng::Transform* parent = icon ? icon->transform().parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<eng::SpriteRenderer>() : nullptr;
}

void GuestBubbleView::InitSortingOrder() {
    eng::SpriteRenderer* back = Background();
    if (!back) return;
    // The upper bound is exclusive, so the background gets 1 to 9999 and the icon the next number:
    // 9999 gives 10000.
    back->sortingOrder = eng::Random::Range(1, kMaxOrder + 1);
    if (eng::SpriteRenderer* icon = spriteRenderer.Get()) icon->sortingOrder = back->sortingOrder + 1;
}

void GuestBubbleView::OnClick() {
    if (_removed) return;
    // Listeners and the dispatcher run while the guest is still known; Remove comes last because
    // it clears the guest and the listeners.
    clickEvent.Invoke();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayCommonClickSound();
    GuestBubbleMgr::Instance().OnBubbleClick(this);
    Remove();
}

void GuestBubbleView::Remove() {
    if (_removed || isDestroyed()) return;
    _removed = true;
    GuestBubbleMgr::Instance().OnBubbleRemove(this);
    // This needs _guest, which is cleared next; in the other order the listeners would stay on the
    // guest.
    Subscribe(false);
    _guest = nullptr;
    clickEvent.RemoveAllListeners();
    // What was put under the bubble while it showed (a pointing finger) goes with it, as it did when bubbles were
    // destroyed.
    for (size_t i = transform().childCount(); i > _ownChildren; --i)
        eng::Object::Destroy(&transform().GetChild(i - 1)->gameObject());
    ObjPoolMgr::Release(&gameObject());
}

// Covers a bubble destroyed while it shows, without Remove; the guest would otherwise keep
// delegates bound to a dead object.
void GuestBubbleView::OnDestroy() { Subscribe(false); }

void GuestBubbleView::SetSortingLayer(const std::string& layerName) {
    _layerMoved = layerName != kLayer;
    for (eng::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
        r->sortingLayerName = layerName;
}

eng::Transform* GuestBubbleView::Picture() const {
    if (eng::SpriteRenderer* back = Background()) return &back->transform();
    if (eng::SpriteRenderer* icon = spriteRenderer.Get()) return &icon->transform();
    return nullptr;
}

eng::Transform& GuestBubbleView::BubbleTransform() {
    eng::Transform* picture = Picture();
    return picture ? *picture : transform();
}

Guest* GuestBubbleView::guest() const { return _guest.Get(); }

IBubbleGuest* GuestBubbleView::GetBubbleGuest() { return _removed ? nullptr : _guest.Get(); }

eng::Vector3 GuestBubbleView::GetBubbleWorldPos() const {
    eng::Transform* picture = Picture();
    return picture ? picture->position() : transform().position();
}

void GuestBubbleView::Subscribe(bool on) {
    Guest* g = _guest.Get();
    // The flag keeps the pair of listeners from being added twice, and makes the call from
    // OnDestroy harmless after Remove.
    if (!g || on == _subscribed) return;
    _subscribed = on;
    SetOverHeadListeners(*g, on, eng::Delegate<bool>::Method(this, &GuestBubbleView::OnProgressBar),
                         eng::Delegate<Guest*>::Method(this, &GuestBubbleView::OnGuestRemove));
}

void GuestBubbleView::OnProgressBar(bool shown) { gameObject().SetActive(!shown); }

}  // namespace game
