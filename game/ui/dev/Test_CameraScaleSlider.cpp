/*
 * Connects two buttons to one camera request that differs only in sign; with the tools off the
 * object is hidden before anything is wired.
 */
#include "game/ui/dev/Test_CameraScaleSlider.h"

#include "engine/core/GameObject.h"
#include "game/core/config/DevTools.h"
#include "game/ui/dev/IDevToolServices.h"

namespace game {

void Test_CameraScaleSlider::Start() {
    if (!DevTools::Enabled()) {
        gameObject().SetActive(false);
        return;
    }
    if (eng::Button* b = addButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &Test_CameraScaleSlider::ZoomOut));
    if (eng::Button* b = minButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &Test_CameraScaleSlider::ZoomIn));
}

void Test_CameraScaleSlider::ZoomOut() {
    // A positive offset enlarges the camera's size, so more of the park fits in view.
    IDevToolServices::Get().ScaleCamera(1);
}
void Test_CameraScaleSlider::ZoomIn() {
    IDevToolServices::Get().ScaleCamera(-1);
}

}  // namespace game
