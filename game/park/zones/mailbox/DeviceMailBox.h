#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/events/EventTypes.h"
#include "game/core/time/IntervalTimer.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The mailbox: once the bad-behaviour tutorial is passed, every tick adds praise to its store; above a tenth
// full it shows a bubble with a fill bar, and a tap hands the stored praise to the park.
class DeviceMailBox : public DeviceBase, public IClickInScene {
public:
    static inline DeviceMailBox* instance = nullptr;
    static constexpr float kShowBubbleFill = 0.1f;

    eng::Ref<eng::BoxCollider2D> boxCollider;
    eng::Ref<eng::GameObject> tipsContainer;
    eng::Ref<eng::SpriteRenderer> progressBarImg;
    eng::Ref<eng::SpriteRenderer> mailBoxSprite;
    PlainEvent clickEvent;
    std::shared_ptr<IntervalTimer> _timer;
    eng::Vector2 originFillBubbleSize;
    float originFillBubbleY = 0;
    bool canGeneratePraiseValue = false;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::MailBox; }
    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void TryBindTutorialCompleteEvent();
    void IntervalHandle();
    void UpdateCanClickTips(float fillAmount);
    void HideCanClickTips();
    bool CanClick() const;
    void OnClick() override;
    void RefreshByTutorial();
    void SetSortingLayerForTutorial();
    void SetSortingLayerToOriginForTutorial();
    void InitAppearance();

    template <class V>
    void Reflect(V& v) {
        v("boxCollider", boxCollider);
        v("tipsContainer", tipsContainer);
        v("progressBarImg", progressBarImg);
        v("mailBoxSprite", mailBoxSprite);
    }

private:
    void OnBadBehaviourTutorialComplete() { canGeneratePraiseValue = true; }
    void ChangeImgAction();
    std::string CurrentImg() const;
    void SetLayers(const char* mailBoxLayer, const char* bubbleLayer);
};

}  // namespace game
