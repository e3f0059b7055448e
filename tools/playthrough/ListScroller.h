#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tools/playthrough/PlayerHands.h"

namespace playthrough {

// Brings an element of a scrolling list into view the way a finger does: it drags the list by at most a part of
// its view towards the element, waits until the list stands still (a fling glides on, an elastic end springs back,
// a snapping list settles), reads where the element is now and drags again, up or down, until the element sits
// inside the view. It gives up when drags stop bringing the element closer (the list's end, or a list that snaps
// back) or when no point of the list's view takes a drag.
class ListScroller {
public:
    explicit ListScroller(PlayerHands& hands) : hands_(hands) {}

    // True when the element shows inside every list around it (at once when it already does).
    bool BringIntoView(eng::GameObject& target) {
        const eng::Ref<eng::GameObject> element(&target);
        const eng::ScrollRect* dragged = nullptr;
        float bestGap = kFar;
        int idle = 0;
        for (int drag = 0; drag < kMostDrags && element; ++drag) {
            eng::ScrollRect* list = HidingList(*element.Get());
            if (!list) return PlayerHands::OnScreen(PlayerHands::UiCentre(*element.Get()));
            const eng::Ref<eng::ScrollRect> held(list);
            if (list != dragged) bestGap = kFar;  // a list inside another: its own progress counts
            dragged = list;
            const float gap = Gap(*list, *element.Get());
            if (gap < bestGap - kProgress) {
                bestGap = gap;
                idle = 0;
            } else if (++idle > kIdleDrags || Shown(*element.Get())) {
                return Shown(*element.Get());  // at the list's end: near its edge may be as far as it goes
            }
            if (!DragTowards(*list, *element.Get())) return false;
            WaitUntilStill(held, element);
        }
        return element && !HidingList(*element.Get());
    }

    // The view of a list on the screen: lower-left and upper-right corners.
    static void ViewOnScreen(const eng::ScrollRect& list, eng::Vector2& low, eng::Vector2& high) {
        const eng::RectTransform* view = list.viewport ? list.viewport.Get() : eng::RectTransform::Of(&list.transform());
        if (!view) {
            low = high = {-1, -1};
            return;
        }
        eng::Vector3 c[4];
        view->GetWorldCorners(c);
        low = PlayerHands::WorldToScreen(c[0]);
        high = PlayerHands::WorldToScreen(c[2]);
    }

    // Whether the element's centre lies inside the list's view, a margin in from its edges (the part that a
    // view's mask cuts off is not tappable).
    static bool Inside(const eng::ScrollRect& list, const eng::GameObject& element, float margin = kMargin) {
        const eng::Vector2 miss = Miss(list, element, margin);
        return miss.x == 0 && miss.y == 0;
    }

    // Whether the element's centre shows at all, if only just inside the edge, in every list around it.
    static bool Shown(const eng::GameObject& element) {
        for (const eng::Transform* at = element.transform().parent(); at; at = at->parent())
            if (auto* list = at->gameObject().GetComponent<eng::ScrollRect>();
                list && list->isActiveAndEnabled() && !Inside(*list, element, kEdge))
                return false;
        return PlayerHands::OnScreen(PlayerHands::UiCentre(element));
    }

private:
    static constexpr int kMostDrags = 80;     // a long list is many views long
    static constexpr int kIdleDrags = 2;      // drags in a row that bring the element no closer before giving up
    static constexpr float kStep = 0.6f;      // the longest drag, as a share of the view
    static constexpr float kProgress = 1;     // pixels closer that count as progress
    static constexpr float kFar = 1e30f;
    static constexpr float kMargin = 40;      // pixels in from a view's edge the player aims the element's centre at
    static constexpr float kEdge = 8;         // pixels in from the edge that still take a tap, at a list's end
    static constexpr int kStillGap = 3;       // frames between two looks at a gliding list
    static constexpr int kStillLooks = 60;    // looks before the player drags a list that keeps moving anyway

    // The innermost list around the element whose view does not show it.
    static eng::ScrollRect* HidingList(const eng::GameObject& element) {
        for (const eng::Transform* at = element.transform().parent(); at; at = at->parent())
            if (auto* list = at->gameObject().GetComponent<eng::ScrollRect>(); list && list->isActiveAndEnabled() && !Inside(*list, element))
                return list;
        return nullptr;
    }

    // How far the element's centre lies outside the view's inner part, per axis (signed: the way the content must
    // move to bring it in).
    static eng::Vector2 Miss(const eng::ScrollRect& list, const eng::GameObject& element, float wanted = kMargin) {
        eng::Vector2 low, high;
        ViewOnScreen(list, low, high);
        const eng::Vector2 at = PlayerHands::UiCentre(element);
        auto axis = [wanted](float lo, float hi, float p) {
            const float margin = std::min(wanted, (hi - lo) / 4);
            if (p < lo + margin) return lo + margin - p;
            if (p > hi - margin) return hi - margin - p;
            return 0.0f;
        };
        return {axis(low.x, high.x, at.x), axis(low.y, high.y, at.y)};
    }
    static float Gap(const eng::ScrollRect& list, const eng::GameObject& element) {
        const eng::Vector2 miss = Miss(list, element);
        return std::fabs(miss.x) + std::fabs(miss.y);
    }

    // One drag of the list, at most a share of its view long, in the direction that brings the element in; pressed
    // where the list itself takes the drag (not a list inside it).
    bool DragTowards(const eng::ScrollRect& list, const eng::GameObject& element) {
        eng::Vector2 low, high;
        ViewOnScreen(list, low, high);
        const eng::Vector2 size = high - low;
        const eng::Vector2 miss = Miss(list, element);
        // The finger moves a little further than the content, which starts once the drag threshold is passed.
        const float slack = eng::EventSystem::current ? eng::EventSystem::current->pixelDragThreshold : 0;
        auto along = [slack](float m, float extent) {
            if (m == 0) return 0.0f;
            const float length = std::min(std::fabs(m) + slack, extent * kStep);
            return m < 0 ? -length : length;
        };
        const eng::Vector2 move{list.horizontal ? along(miss.x, size.x) : 0.0f, list.vertical ? along(miss.y, size.y) : 0.0f};
        if (move.x == 0 && move.y == 0) return false;  // hidden along an axis the list does not scroll
        const eng::Vector2 middle = (low + high) * 0.5f;
        for (const eng::Vector2 shift : {eng::Vector2{0, 0}, eng::Vector2{0.3f, 0}, eng::Vector2{-0.3f, 0},
                                         eng::Vector2{0, 0.15f}, eng::Vector2{0, -0.15f}}) {
            const eng::Vector2 from = middle + eng::Vector2{shift.x * size.x, shift.y * size.y} - move * 0.5f;
            if (!TakesDrag(list, from)) continue;
            hands_.Drag(from, from + move);
            return true;
        }
        return false;
    }

    // Whether a press at the point would drag this list: what shows on top there has the list as its dragger.
    static bool TakesDrag(const eng::ScrollRect& list, eng::Vector2 at) {
        if (!PlayerHands::OnScreen(at)) return false;
        const auto hits = eng::EventSystem::RaycastAll(at);
        if (hits.empty()) return false;
        return eng::PointerHandler::FindHandler(hits.front().gameObject.Get(), eng::kDrag) == &list.gameObject();
    }

    // Waits until the element stops moving on the screen (a glide, a spring-back or a snap has ended).
    void WaitUntilStill(const eng::Ref<eng::ScrollRect>& list, const eng::Ref<eng::GameObject>& element) {
        eng::Vector2 before = element ? PlayerHands::UiCentre(*element.Get()) : eng::Vector2{};
        for (int look = 0; look < kStillLooks && list; ++look) {
            hands_.Wait(kStillGap);
            if (!element) return;
            const eng::Vector2 now = PlayerHands::UiCentre(*element.Get());
            if ((now - before).Magnitude() < 0.5f) return;
            before = now;
        }
    }

    PlayerHands& hands_;
};

}  // namespace playthrough
