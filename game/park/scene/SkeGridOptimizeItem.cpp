/*
 * Connects an animated object to the culling grid: it reports the body's position to the grid and
 * passes the cell's mode on to the skeletons. Create has to make the item, since OnMove needs a
 * shared owner to hand to the grid.
 */
#include "game/park/scene/SkeGridOptimizeItem.h"

#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/scene/GuestGridOptimize.h"

namespace game {

std::shared_ptr<SkeGridOptimizeItem> SkeGridOptimizeItem::Create(eng::GameObject& body,
                                                                 std::vector<eng::Ref<eng::SkeletonAnimation>> skeAnims,
                                                                 bool isStatic) {
    auto item = std::make_shared<SkeGridOptimizeItem>();
    item->body = &body;
    item->skeAnims = std::move(skeAnims);
    item->isStatic = isStatic;
    if (isStatic && TimeMgr::instance) {
        // The weak pointer lets an item released before the delay ends die normally; the callback
        // then does nothing.
        TimeMgr::instance->NextFrameDo([weak = std::weak_ptr<SkeGridOptimizeItem>(item)] {
            if (auto self = weak.lock(); self && GuestGridOptimize::instance)
                GuestGridOptimize::instance->RegisterItem(self);
        });
    }
    return item;
}

void SkeGridOptimizeItem::OnMove() { GuestGridOptimize::OnItemMove(shared_from_this()); }

void SkeGridOptimizeItem::Remove() {
    if (GuestGridOptimize::instance) GuestGridOptimize::instance->OnItemRemove(*this);
}

void SkeGridOptimizeItem::SetPerformanceMode(bool on) {
    // Without skeletons the flag stays as it was.
    if (skeAnims.empty()) return;
    isPerformanceMode = on;
    for (const auto& ske : skeAnims)
        if (ske) ske->SetPerformanceMode(on);
}

// A body that is gone reads as the origin, which is a valid position in the grid.
eng::Vector3 SkeGridOptimizeItem::GetPos() const { return body ? body->transform().position() : eng::Vector3{}; }

// One live skeleton is enough to keep the item in its cell, even after the body is gone.
bool SkeGridOptimizeItem::IsGone() const {
    if (body) return false;
    for (const auto& ske : skeAnims)
        if (ske) return false;
    return true;
}

}  // namespace game
