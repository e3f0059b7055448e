/*
 * Places the side column's bubbles in vertical slots and slides them out and in. A show finds or
 * claims a slot, raises the type's event count and moves the body out; a timed show later lowers
 * the count and hides the bubble at zero. A manual hide overrides this by zeroing the count and
 * raising hideGeneration, which makes pending timed hides stale. A slot is freed only when its
 * type's count is no longer positive. Init must run before any show, since it builds the slots and
 * their heights.
 */
#include "game/ui/DynamicBubbleVessel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/core/time/TimeMgr.h"

namespace game {
namespace {

std::string TypeText(DynamicBubbleType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

void DynamicBubbleVessel::Start() {
    instance = this;
    Init();
}

void DynamicBubbleVessel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DynamicBubbleVessel::Init() {
    // _logLine is one buffer reused by the slot messages, so reserving room here spares them
    // repeated allocation.
    _logLine.reserve(kLogLineRoom);
    bubblePlaces.clear();
    for (size_t i = 0; i < bubbles.size(); ++i) bubblePlaces[static_cast<int>(i)] = DynamicBubbleType::None;
    SetInitPosAndSize();
    eventCount.clear();
    for (size_t i = 0; i < bubbles.size(); ++i) eventCount[static_cast<DynamicBubbleType>(i)] = 0;
    for (auto& bubble : bubbles)
        if (bubble) bubble->MInit();
}

void DynamicBubbleVessel::SetInitPosAndSize() {
    const float n = static_cast<float>(bubbles.size());
    // Slots run downwards 140 apart. Four bubbles give y0 = 4 * 130 * 0.5 - 50 = 210, hence 210,
    // 70, -70 and -210.
    const float y0 = n * 130 * 0.5f - 50;
    placePosY.clear();
    for (size_t k = 0; k < bubbles.size(); ++k) placePosY[static_cast<int>(k)] = y0 - 140 * static_cast<float>(k);
}

BubbleButtonBase* DynamicBubbleVessel::GetBubbleObjByType(DynamicBubbleType type) {
    eng::Log::Info("type:" + TypeText(type));
    int index = -1;
    // The order of the bubbles list differs from the enum's: PublicityBubble is 0 but sits at
    // index 1, and AirplaneBubble is 1 but sits at index 0. Reordering the list means changing
    // these indices too.
    switch (type) {
        case DynamicBubbleType::PublicityBubble: index = 1; break;
        case DynamicBubbleType::AirplaneBubble: index = 0; break;
        case DynamicBubbleType::AirplaneButton: index = 2; break;
        case DynamicBubbleType::ExclamationMarks: index = 3; break;
        default: return nullptr;
    }
    if (index >= static_cast<int>(bubbles.size()) || !bubbles[index]) {
        eng::Log::Error("side column: no bubble " + std::to_string(index) + " in the column for type " + TypeText(type));
        return nullptr;
    }
    return bubbles[index].Get();
}

int DynamicBubbleVessel::SetBubbleLocation(DynamicBubbleType type) {
    // A type that already holds a slot gets it again, so repeated shows never take a second one;
    // otherwise the first free slot is claimed. The result is -1 when none is free.
    for (const auto& [slot, holder] : bubblePlaces)
        if (holder == type) return slot;
    for (auto& [slot, holder] : bubblePlaces)
        if (holder == DynamicBubbleType::None) {
            holder = type;
            return slot;
        }
    return -1;
}

float DynamicBubbleVessel::GetPosYByType(DynamicBubbleType type) {
    const int slot = SetBubbleLocation(type);
    _logLine.clear();
    _logLine += TypeText(type);
    _logLine += "得到了位置:";
    _logLine += std::to_string(slot);
    _logLine += ' ';
    eng::Log::Info(_logLine);
    return slot < 0 ? -1.0f : placePosY[slot];
}

void DynamicBubbleVessel::SetBubbleOutView(DynamicBubbleType type, bool isAnimation, bool isHide) {
    BubbleButtonBase* bubble = GetBubbleObjByType(type);
    if (!bubble) return;
    const float y = GetPosYByType(type);
    // Counted on every show, timed or not. A show without isHide has no timed hide to lower the
    // count, so the bubble then stays out until it is hidden by hand or its count is lowered
    // through ClearOccupyPos.
    ++eventCount[type];
    if (auto* rt = dynamic_cast<eng::RectTransform*>(&bubble->transform()))
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
    ShowBody(*bubble, type, isAnimation, isHide);
}

void DynamicBubbleVessel::ShowBody(BubbleButtonBase& bubble, DynamicBubbleType type, bool isAnimation, bool isHide) {
    eng::Ref<DynamicBubbleVessel> self(this);
    eng::Ref<BubbleButtonBase> bubbleRef(&bubble);
    // The generation is remembered at show time. If this show sees 0 and a manual hide raises it
    // to 1, the timed hide still carries 0 and TimedHide drops it.
    const int generation = hideGeneration[static_cast<size_t>(type)];
    auto afterOut = [self, bubbleRef, type, isAnimation, isHide, generation] {
        DynamicBubbleVessel* vessel = self.Get();
        BubbleButtonBase* b = bubbleRef.Get();
        if (!vessel || !b) return;
        b->ViewAfterComplete();
        if (!isHide || !TimeMgr::instance) return;
        TimeMgr::instance->DelayDo(vessel->HideTime, [self, type, isAnimation, generation] {
            if (DynamicBubbleVessel* v = self.Get()) v->TimedHide(type, isAnimation, generation);
        });
    };
    // Without a body there is nothing to slide, yet the completion step still runs, so the timed
    // hide is scheduled as usual.
    if (!bubble.body) {
        afterOut();
        return;
    }
    eng::RectTransform& body = *bubble.body;
    const eng::Vector2 out{BubbleButtonBase::kShownX, body.anchoredPosition().y};
    if (isAnimation) {
        eng::UiTweens::AnchorPos(body, out, kSlideTime)->SetEase(eng::Ease::OutBack).OnComplete(afterOut);
        return;
    }
    body.SetAnchoredPosition(out);
    afterOut();
}

void DynamicBubbleVessel::TimedHide(DynamicBubbleType type, bool isAnimation, int generation) {
    // A manual hide since this show already put the bubble away (and may have given its slot to another).
    if (generation != hideGeneration[static_cast<size_t>(type)]) return;
    // Overlapping timed shows share one bubble: with two of them the first expiry goes from 2 to 1
    // and leaves it out, and the second reaches 0 and hides it.
    if (--eventCount[type] > 0) return;
    BubbleButtonBase* bubble = GetBubbleObjByType(type);
    if (!bubble || !bubble->body) return;
    eng::Ref<DynamicBubbleVessel> self(this);
    eng::Ref<BubbleButtonBase> bubbleRef(bubble);
    // The slot is released after the slide, so another bubble cannot claim the place while this
    // one is still leaving it.
    SetDelayHide(*bubble->body, isAnimation, [self, bubbleRef, type] {
        if (BubbleButtonBase* b = bubbleRef.Get()) b->HideAfterComplete();
        if (DynamicBubbleVessel* v = self.Get()) v->TryClearPlaceOccupy(type);
    });
}

void DynamicBubbleVessel::ManuallyHideBubbleByType(DynamicBubbleType type, bool isAnimation) {
    BubbleButtonBase* bubble = GetBubbleObjByType(type);
    if (!bubble) return;
    // Zeroed before any release, because TryClearPlaceOccupy refuses while the count is above
    // zero.
    eventCount[type] = 0;
    ++hideGeneration[static_cast<size_t>(type)];
    if (!bubble->body) {
        TryClearPlaceOccupy(type);
        return;
    }
    eng::RectTransform& body = *bubble->body;
    const eng::Vector2 in{0, body.anchoredPosition().y};
    if (isAnimation) {
        eng::Ref<DynamicBubbleVessel> self(this);
        eng::Ref<BubbleButtonBase> bubbleRef(bubble);
        eng::UiTweens::AnchorPos(body, in, kSlideTime)->SetEase(eng::Ease::InBack).OnComplete([self, bubbleRef, type] {
            if (BubbleButtonBase* b = bubbleRef.Get()) b->HideAfterComplete();
            if (DynamicBubbleVessel* v = self.Get()) v->TryClearPlaceOccupy(type);
        });
        return;
    }
    TryClearPlaceOccupy(type);
    body.SetAnchoredPosition(in);
    bubble->HideAfterComplete();
}

void DynamicBubbleVessel::SetDelayHide(eng::RectTransform& bubbleObj, bool isAnimation, Action complete) {
    const eng::Vector2 in{0, bubbleObj.anchoredPosition().y};
    if (isAnimation) {
        eng::UiTweens::AnchorPos(bubbleObj, in, kSlideTime)->SetEase(eng::Ease::InBack).OnComplete(std::move(complete));
        return;
    }
    bubbleObj.SetAnchoredPosition(in);
    if (complete) complete();
}

// Claims a slot and counts an event without sliding the body out. Pair it with ClearOccupyPos, or
// the count stays up and the slot remains taken.
void DynamicBubbleVessel::OccupyPos(DynamicBubbleType type) {
    BubbleButtonBase* bubble = GetBubbleObjByType(type);
    const float y = GetPosYByType(type);
    ++eventCount[type];
    if (auto* rt = bubble ? dynamic_cast<eng::RectTransform*>(&bubble->transform()) : nullptr)
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

void DynamicBubbleVessel::ClearOccupyPos(DynamicBubbleType type) {
    --eventCount[type];
    TryClearPlaceOccupy(type);
}

void DynamicBubbleVessel::TryClearPlaceOccupy(DynamicBubbleType type) {
    // A show that arrives during an animated hide has raised the count again, so the late
    // completion leaves the slot with its holder.
    if (type == DynamicBubbleType::None || eventCount[type] > 0) return;
    // Brings a count that fell below zero back to zero, so the next show starts from 1.
    eventCount[type] = 0;
    for (auto& [slot, holder] : bubblePlaces)
        if (holder == type) {
            holder = DynamicBubbleType::None;
            _logLine.assign("尝试清除位置:");
            _logLine += std::to_string(slot);
            _logLine += "   被清除对象:";
            _logLine += TypeText(type);
            eng::Log::Warning(_logLine);
            return;
        }
}

DynamicBubbleType DynamicBubbleVessel::PlaceHolder(int slot) const {
    // Uses find because operator[] would add an entry for an unknown slot and cannot be called in
    // a const method.
    const auto it = bubblePlaces.find(slot);
    return it == bubblePlaces.end() ? DynamicBubbleType::None : it->second;
}

float DynamicBubbleVessel::PlaceY(int slot) const {
    const auto it = placePosY.find(slot);
    return it == placePosY.end() ? -1.0f : it->second;
}

}  // namespace game
