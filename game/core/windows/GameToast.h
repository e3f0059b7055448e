#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// The toast's template component (not a window): a short text on a background that fades in, stays, fades out
// and goes, never counted as an open window and never holding the main page.
class GameToast : public eng::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    eng::Ref<eng::Image> bgImg;
    eng::Ref<eng::Text> contextText;

    template <class V>
    void Reflect(V& v) {
        v("bgImg", bgImg);
        v("contextText", contextText);
    }

    // Fades in, holds for showTime, fades out and destroys the toast: showTime + 1 s in all.
    void Show(const std::string& context, float showTime);

private:
    void FadeOut(float delay);
};

}  // namespace game
