#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/WritableTexture.h"

namespace eng {
class Camera;
}

namespace game {

// A scratch-off image: the player's finger makes its pixels transparent. It finishes once enough pixels are gone
// or after the given number of lifts of the finger, whichever comes first, and says so once.
class EraseHandler : public eng::Component, public eng::PointerHandler {
public:
    using Action = std::function<void()>;

    int brushRadius = 50;
    float finishPercent = 0.9f;
    float drawOffset = 10;
    float odd = 0.01f;
    int brushRadius2 = 10;
    // An extra notice when the erased share finishes the image.
    eng::Event<> eraseFinishEvent;

    template <class V>
    void Reflect(V& v) {
        v("brushRadius", brushRadius);
        v("finishPercent", finishPercent);
        v("drawOffset", drawOffset);
        v("odd", odd);
        v("brushRadius2", brushRadius2);
    }

    unsigned HandledEvents() const override {
        return eng::kPointerDown | eng::kPointerUp | eng::kBeginDrag | eng::kDrag | eng::kInitializePotentialDrag;
    }
    void Awake() override;
    void Init(int touchTime, float erasePercent, Action complete);
    void Complete();
    void OnPointerDown(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;

    bool IsFinish() const { return isFinish; }
    int CurTouchTime() const { return curTouchTime; }
    float ErasedShare() const { return textureLength > 0 ? eraseLength / textureLength : 0; }
    const eng::WritableTexture* Texture() const { return eraseTexture.get(); }
    // Erases at a point of this image's rectangle, centre origin, one unit per pixel.
    void EraseAtLocal(eng::Vector2 local);

private:
    void EraseAtScreen(eng::Vector2 screen);
    void EraseDisc(int cx, int cy, int r);
    void RoughEdge(int cx, int cy);
    void RefreshPercent();
    void Finish();

    eng::RawImage* eraseImage = nullptr;
    std::shared_ptr<eng::WritableTexture> eraseTexture;
    int textureWidth = 0;
    int textureHeight = 0;
    float textureLength = 0;
    float eraseLength = 0;
    eng::Camera* mainCamera = nullptr;
    int targetTouchTime = 0;
    int curTouchTime = 0;
    bool isFinish = false;
    Action complete;
    eng::Vector2 tempLastPoint;
};

}  // namespace game
