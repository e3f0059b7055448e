/*
 * Gives a guest at most one emoji at a time, for the moment picked in Init. A matching moment
 * leads through TryStartEmoji to Place, at once from the pool or later through the factory, and a
 * further moment may take the emoji away. Two numbers guard against reuse: the guest's life tells
 * whether the visit still runs, and the renderer's showing number whether the emoji is still this
 * guest's.
 */
#include "game/guests/emoji/GuestEmojiCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/emoji/GuestEmojiMgr.h"
#include "game/guests/emoji/GuestEmojiRenderer.h"
#include "game/guests/emoji/GuestEmojiTables.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {

void GuestEmojiCtrl::Init() {
    life = guest->life();
    willShowEmojiMoment.clear();
    for (GuestBehaviorEnum kind : guest->guestData.guestEventList) {
        const GuestEmojiMoment moment =
            GuestEmojiTables::GuestBehaviourEnumToGuestEmojiMoment(kind, RandomUtil::DoRand(0.5f));
        if (moment == GuestEmojiMoment::None) continue;
        willShowEmojiMoment.push_back(moment);
        // Only the first itinerary entry that yields a moment counts: if the first gives None and
        // the second a moment, the third is not looked at.
        break;
    }
    // Held weakly, so the guest's event doesn't keep the controller alive; shared_from_this needs
    // a shared_ptr to own the controller before Init runs.
    std::weak_ptr<GuestEmojiCtrl> weak = shared_from_this();
    guest->guestMomentEvent.AddListener(
        eng::Delegate<GuestEmojiMoment>::Static("GuestEmojiCtrl", [weak](GuestEmojiMoment moment) {
            if (auto self = weak.lock()) self->OnMoment(moment);
        }));
}

GuestEmojiRenderer* GuestEmojiCtrl::Shown() const {
    GuestEmojiRenderer* renderer = guestEmojiRenderer.Get();
    // A renderer that has since gone back and been shown elsewhere has another number, so it reads
    // as gone here.
    return renderer && renderer->Showing() == shownShowing ? renderer : nullptr;
}

void GuestEmojiCtrl::OnMoment(GuestEmojiMoment moment) {
    // Remove leaves the guest null, and a changed life means another visit has begun; the moment
    // is ignored in both cases.
    if (!guest || guest->life() != life) return;
    LogUtil::Log("on momentt " + std::to_string(static_cast<int>(moment)));
    GuestEmojiRenderer* shown = Shown();
    if (!shown && !requested) {
        TryStartEmoji(moment);
        return;
    }
    if (shown && moment == shown->autoDestroyMoment) {
        shown->Remove();
        guestEmojiRenderer = nullptr;
    }
}

void GuestEmojiCtrl::TryStartEmoji(GuestEmojiMoment moment) {
    GuestEmojiMgr& emojis = GuestEmojiMgr::Instance();
    emojis.Init();
    if (!emojis.CanGenEmoji() || !GuestEmojiTables::CanStartEmoji(moment)) return;
    if (std::find(willShowEmojiMoment.begin(), willShowEmojiMoment.end(), moment) == willShowEmojiMoment.end()) return;
    if (ObjPoolMgr* pools = ObjPoolMgr::Instance())
        if (eng::GameObject* obj = pools->GetObj(GuestEmojiRenderer::kPoolKey, &guest->transform())) {
            Place(obj, moment, life);
            return;
        }
    GameSceneObjMgr* factory = GameSceneObjMgr::instance;
    if (!factory) return;
    // A request still on its way blocks new ones, so a second moment can't order another emoji
    // meanwhile.
    requested = true;
    std::weak_ptr<GuestEmojiCtrl> weak = shared_from_this();
    const int forLife = life;
    factory->CreateOneGuestEmojiRenderer(&guest->transform(), [weak, moment, forLife](eng::GameObject* obj) {
        if (auto self = weak.lock()) {
            // Cleared before Place, so an emoji dropped there doesn't block later moments.
            self->requested = false;
            self->Place(obj, moment, forLife);
        } else {
            ObjPoolMgr::Release(obj);
        }
    });
}

void GuestEmojiCtrl::Place(eng::GameObject* obj, GuestEmojiMoment moment, int forLife) {
    auto* renderer = obj ? obj->GetComponent<GuestEmojiRenderer>() : nullptr;
    // An emoji for a guest whose visit is over goes at once.
    if (!renderer || !guest || guest->life() != forLife) {
        ObjPoolMgr::Release(obj);
        return;
    }
    renderer->transform().SetParent(&guest->transform(), false);
    renderer->transform().SetLocalPosition({0, kLocalHeight, 0});
    renderer->Init(moment, GuestEmojiTables::EmojiMomentToGuestEmoji(moment, RandomUtil::FlipCoin()),
                   GuestEmojiTables::GetAutoDestroyMoment(moment));
    guestEmojiRenderer = renderer;
    shownShowing = renderer->Showing();
}

void GuestEmojiCtrl::Remove() {
    // The guest goes back to its pool: so does its emoji.
    if (GuestEmojiRenderer* shown = Shown()) shown->Remove();
    guestEmojiRenderer = nullptr;
    guest = nullptr;
}

}  // namespace game
