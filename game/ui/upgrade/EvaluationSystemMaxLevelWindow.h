#pragma once
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/records/EvaluationSystemDto.h"

namespace game {

// The park rating at its top level: its picture, the park's guest capacity and its income per minute.
class EvaluationSystemMaxLevelWindow : public WindowBase {
public:
    eng::Ref<eng::Text> expNumTxt;
    eng::Ref<eng::Text> coinNumTxt;
    eng::Ref<eng::Image> levelIcon;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("expNumTxt", expNumTxt);
        v("coinNumTxt", coinNumTxt);
        v("levelIcon", levelIcon);
    }

    // Opened without a view (as the top bar's badge does), it shows the current one.
    void Start() override;
    void Init(const EvaluationSystemDto& dto);

private:
    bool _shown = false;
};

}  // namespace game
