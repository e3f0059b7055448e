#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"

namespace game {

// Full praise for an ad: the star bar fills up from the current stars, the description names the top band's
// profit. Whatever the outcome, the window closes and the star bubble's wait starts again.
class AddStarByAdWindow : public WindowBase {
public:
    eng::Ref<eng::Image> starProImage;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Button> CloseButton;
    eng::Ref<eng::Button> EnterAdButton;
    const float FILL_ONT_STAR_SEC = 1;
    const int FILL_ONT_STAR_NUM = 3;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("starProImage", starProImage);
        v("descText", descText);
        v("CloseButton", CloseButton);
        v("EnterAdButton", EnterAdButton);
    }

    void AddEvent() override;
    // The openers that do not call Init get it before the first frame.
    void Start() override;
    void Init();
    void OnCloseClick();
    void OnWatchClick();
    OnceButtons& Guard() { return _guard; }

private:
    void Finish();

    OnceButtons _guard;
    std::string _descWording;
    bool _initDone = false;
};

}  // namespace game
