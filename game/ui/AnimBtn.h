#pragma once
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

// A button that darkens while pressed and bounces when clicked.
class AnimBtn : public eng::Button {
public:
    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;
    void OnPointerClick(eng::PointerEventData& data) override;
    void OnDestroy() override;

private:
    eng::Graphic* TargetImage() const;

    std::shared_ptr<eng::Tween> _scaleTweener;
    std::shared_ptr<eng::Tween> _colorTweener;
    eng::Color _imgOriginColor;
};

}  // namespace game
