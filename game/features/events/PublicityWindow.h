#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/PublicityWheel.h"

namespace game {

// The publicity event's window: a mascot, a flag and a two-digit counter; the confirm button draws the number of
// guests and spins the counter to it; two seconds after it stops the guests come and the window closes.
class PublicityWindow : public WindowBase {
public:
    enum class DecadeNumComType { DecadeO = 0, DecadeT = 1 };
    enum class UnitNumComType { UnitO = 0, UnitT = 1 };

    eng::Ref<eng::Button> affirmBtn;
    eng::Ref<eng::Button> notTickAffirmBtn;
    eng::Ref<eng::Text> decadeTxtO;
    eng::Ref<eng::Text> decadeTxtT;
    eng::Ref<eng::Text> unitTxtO;
    eng::Ref<eng::Text> unitTxtT;
    eng::Ref<eng::GameObject> light2;
    eng::Ref<eng::SkeletonGraphic> roleEffect;
    eng::Ref<eng::SkeletonGraphic> flagEffect;
    eng::Ref<eng::ParticleSystem> particle;

    float intervalTim = 0.2f;
    std::vector<float> DecadeMoveToMaxSpeedList{0.3f, 0.2f, 0.15f, 0.1f, 0.05f};
    std::vector<float> UnitMoveToMaxSpeedList{0.3f, 0.2f, 0.15f, 0.1f, 0.05f};
    std::vector<float> DecadeMoveToMinSpeedList{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.55f, 0.75f};
    std::vector<float> UnitMoveToMinSpeedList{0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.4f, 0.55f, 0.75f};
    float MaxSpeed = 0.03f;
    float SizeY = 100;
    bool upOrDown = false;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("affirmBtn", affirmBtn);
        v("notTickAffirmBtn", notTickAffirmBtn);
        v("decadeTxtO", decadeTxtO);
        v("decadeTxtT", decadeTxtT);
        v("unitTxtO", unitTxtO);
        v("unitTxtT", unitTxtT);
        v("light2", light2);
        v("roleEffect", roleEffect);
        v("flagEffect", flagEffect);
        v("particle", particle);
    }

    // Opened without an Init (the main page's opener), the window sets itself up before its first frame.
    void Start() override {
        if (!inited_) Init();
    }
    void OnDestroy() override;
    void Init();
    void InitTurntable();
    void PlayRotate();
    void ExitWindow();
    int GetDecadeNum();
    int GetUnitNum();

    const PublicityWheel& Decade() const { return decade_; }
    const PublicityWheel& Unit() const { return unit_; }
    bool IsLightRunning() const { return lightRunning_; }
    int DrawnGuests() const { return drawn_; }

private:
    // Turns a wheel to its digit, step by step on game time, then runs done.
    void Turn(PublicityWheel& wheel, int target, std::function<void()> done);
    void StopLight();

    PublicityWheel decade_;
    PublicityWheel unit_;
    eng::RoutineHandle lightEffect;
    bool lightRunning_ = false;
    bool inited_ = false;
    bool spun_ = false;
    bool exited_ = false;
    int drawn_ = -1;
};

}  // namespace game
