#pragma once
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's root. It knows the reference size of the interface (750 wide and as high as the park camera's
// aspect makes it), turns park positions into positions on its canvas, and owns two full-screen overlays: an input
// lock that swallows every tap while an effect or a camera move runs, and a darkening focus mask.
class GameUI : public SceneInstance<GameUI> {
public:
    static constexpr float kReferenceWidth = 750;
    static constexpr float kFocusMaskCloseTime = 5;
    static constexpr float kFocusMaskAlpha = 0.7f;
    static constexpr float kFocusMaskFadeTime = 0.33f;
    static inline eng::Vector2 screenSize{kReferenceWidth, 0};

    eng::Ref<eng::Image> fullScreenMask;
    eng::Ref<eng::Image> focusScreenMask;

    template <class V>
    void Reflect(V& v) {
        v("fullScreenMask", fullScreenMask);
        v("focusScreenMask", focusScreenMask);
    }

    void Init();
    // Takes the reference size from the park camera; without one the size stays as it was (error line).
    void ResetScreenSize();
    // A park position as a local point of this canvas, through the park camera.
    eng::Vector2 WorldToLocalPos(eng::Vector3 pos) const;

    // Swallows taps for `comTime` seconds of scaled time at most. A lock taken while one is pending replaces its
    // release: the mask stays on until the later of the two ends.
    void LockFullScreen(float comTime);
    void UnlockFullScreen();
    bool IsFullScreenLocked() const;

    // Darkens the park around a focus point; closes itself 5 s after the last show.
    void ShowFocusMask();
    void CloseFocusMask();

private:
    eng::RoutineHandle CloseLater(float seconds, eng::RoutineHandle GameUI::*pending,
                                  eng::Ref<eng::Image> GameUI::*overlay, const char* error);
    void OnFocusMaskReady(eng::Image& mask);
    void StopPending(eng::RoutineHandle& handle);

    eng::RoutineHandle co;
    eng::RoutineHandle co2;
    double lockEndTime_ = 0;
};

}  // namespace game
