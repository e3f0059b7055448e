#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/BubbleButtonBase.h"

namespace game {

// The side column: each bubble takes the highest free slot when it is shown and gives it back when it is hidden,
// so the shown bubbles always stack from the top. A show may come with a timed hide 2 s later; a bubble goes back
// in only when no later timed show is pending.
class DynamicBubbleVessel : public eng::Component {
public:
    using Action = std::function<void()>;
    static inline DynamicBubbleVessel* instance = nullptr;
    static constexpr float kSlideTime = 0.5f;

    // 0 the airplane gather bubble, 1 the publicity gather bubble, 2 the airplane countdown, 3 the mark.
    std::vector<eng::Ref<BubbleButtonBase>> bubbles;
    float HideTime = 2;

    template <class V>
    void Reflect(V& v) {
        v("bubbles", bubbles);
        v("HideTime", HideTime);
    }

    void Start() override;
    void OnDestroy() override;
    void Init();
    void SetInitPosAndSize();
    BubbleButtonBase* GetBubbleObjByType(DynamicBubbleType type);
    int SetBubbleLocation(DynamicBubbleType type);
    float GetPosYByType(DynamicBubbleType type);
    void SetBubbleOutView(DynamicBubbleType type, bool isAnimation, bool isHide);
    void ManuallyHideBubbleByType(DynamicBubbleType type, bool isAnimation);
    void SetDelayHide(eng::RectTransform& bubbleObj, bool isAnimation, Action complete);
    void OccupyPos(DynamicBubbleType type);
    void ClearOccupyPos(DynamicBubbleType type);
    void TryClearPlaceOccupy(DynamicBubbleType type);

    DynamicBubbleType PlaceHolder(int slot) const;
    float PlaceY(int slot) const;

private:
    void TimedHide(DynamicBubbleType type, bool isAnimation, int generation);
    void ShowBody(BubbleButtonBase& bubble, DynamicBubbleType type, bool isAnimation, bool isHide);

    std::map<int, DynamicBubbleType> bubblePlaces;
    std::map<int, float> placePosY;
    std::map<DynamicBubbleType, int> eventCount;
    // The slot log lines are written here, with room made at set-up, so a show or hide builds no new text.
    static constexpr size_t kLogLineRoom = 64;
    std::string _logLine;
    // Bumped by every manual hide, so an older timed hide knows it was overtaken.
    std::array<int, static_cast<size_t>(DynamicBubbleType::None) + 1> hideGeneration{};
};

}  // namespace game
