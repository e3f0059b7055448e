#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The task picture that the last first-start tutorial flies from the middle of the screen into the main-task
// button, while the button's body slides in. It is hidden except during that flight.
class FlyTaskImg : public SceneInstance<FlyTaskImg> {
public:
    static constexpr float kBodyDelay = 0.8f;
    static constexpr float kBodySeconds = 0.6f;
    static constexpr float kFlySeconds = 0.8f;

    eng::Ref<eng::GameObject> MainTaskButton;
    eng::Ref<eng::RectTransform> btnRightBody;
    float maxScale = 2;

    template <class V>
    void Reflect(V& v) {
        v("MainTaskButton", MainTaskButton);
        v("btnRightBody", btnRightBody);
        v("maxScale", maxScale);
    }

    // Found by its instance, then hidden until the flight.
    void Awake() override;
    void SetFlyTaskImgToCenter(eng::Vector3 worldPos);
    void SetFlyTaskToTargetPos(std::function<void()> complete);

private:
    void Init();

    eng::Vector3 oldPos;
    eng::Ref<eng::RectTransform> m_Tran;
};

}  // namespace game
