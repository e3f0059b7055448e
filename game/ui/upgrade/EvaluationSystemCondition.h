#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/records/EvaluationConditionDto.h"

namespace game {

// One condition row of the rating window: the condition's picture and title and its count, met ones in the
// complete colour with the done mark.
class EvaluationSystemCondition : public eng::Component {
public:
    eng::Ref<eng::Image> conditionIcon;
    eng::Ref<eng::Text> conditionTitleTxt;
    eng::Ref<eng::Text> conditionCountTxt;
    std::string dissatisfyNeedValueColorStr = "#FF6C4A";
    std::string completeColorStr = "#7AB822";
    eng::Ref<eng::GameObject> completeTarget;

    template <class V>
    void Reflect(V& v) {
        v("conditionIcon", conditionIcon);
        v("conditionTitleTxt", conditionTitleTxt);
        v("conditionCountTxt", conditionCountTxt);
        v("dissatisfyNeedValueColorStr", dissatisfyNeedValueColorStr);
        v("completeColorStr", completeColorStr);
        v("completeTarget", completeTarget);
    }

    void Init(const EvaluationConditionDto& dto);
    const std::optional<EvaluationConditionDto>& GetData() const { return data; }
    // The picture name of a condition kind ("Exp", "HotSell", ...).
    static std::string KindName(EvaluationConditionEnum kind);

private:
    std::optional<EvaluationConditionDto> data;
};

}  // namespace game
