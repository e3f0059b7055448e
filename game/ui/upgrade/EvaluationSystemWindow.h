#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/records/EvaluationSystemDto.h"
#include "game/ui/upgrade/EvaluationSystemAward.h"
#include "game/ui/upgrade/EvaluationSystemCanNotUpgradeMask.h"
#include "game/ui/upgrade/EvaluationSystemCondition.h"

namespace game {

// The park rating: the current level, the next one with its conditions and rewards, and either the button that
// raises the rating or the one that frames the unmet conditions for 2 s.
class EvaluationSystemWindow : public WindowBase {
public:
    eng::Ref<eng::Text> perLevelTxt;
    eng::Ref<eng::Text> perPeopleNumTxt;
    eng::Ref<eng::Text> perEarningsTxt;
    eng::Ref<eng::Image> perLevelIcon;
    eng::Ref<eng::GameObject> curLevelContainer;
    eng::Ref<eng::Text> larLevelTxt;
    eng::Ref<eng::Image> larLevelIcon;
    eng::Ref<eng::GameObject> nextLevelContainer;
    eng::Ref<eng::Button> canJoinBtn;
    eng::Ref<eng::Button> notJoinBtn;
    eng::Ref<eng::Transform> conditionsParent;
    eng::Ref<eng::Image> conditionsBg;
    std::vector<eng::Ref<eng::Image>> lines;
    std::vector<eng::Ref<EvaluationSystemCondition>> conditions;
    std::vector<eng::Ref<EvaluationSystemAward>> awards;
    eng::Ref<EvaluationSystemCanNotUpgradeMask> canNotUpgradeMask;
    float ConditionSizeY = 50;
    std::map<int, EvaluationSystemCondition*> conditionsToDic;
    std::optional<EvaluationSystemDto> data;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("perLevelTxt", perLevelTxt);
        v("perPeopleNumTxt", perPeopleNumTxt);
        v("perEarningsTxt", perEarningsTxt);
        v("perLevelIcon", perLevelIcon);
        v("curLevelContainer", curLevelContainer);
        v("larLevelTxt", larLevelTxt);
        v("larLevelIcon", larLevelIcon);
        v("nextLevelContainer", nextLevelContainer);
        v("canJoinBtn", canJoinBtn);
        v("notJoinBtn", notJoinBtn);
        v("conditionsParent", conditionsParent);
        v("conditionsBg", conditionsBg);
        v("lines", lines);
        v("conditions", conditions);
        v("awards", awards);
        v("canNotUpgradeMask", canNotUpgradeMask);
        v("ConditionSizeY", ConditionSizeY);
    }

    // Opened without a view (as the top bar's badge does), it shows the current one.
    void Start() override;
    void Init(const EvaluationSystemDto& dto);
    void OnCanJoin();
    void OnNotJoin();
    // The runs of consecutive unmet rows, numbered among the rows with data.
    static std::vector<EvaluationSystemCanNotUpgradeMask::Group> UnmetGroups(
        const std::vector<EvaluationSystemCondition*>& rows);

private:
    void ShowConditions(const std::vector<EvaluationConditionDto>& list);
    void MoveRowsBack();
    static void OpenNewGuestWindows(std::vector<int> guests);

    bool _acted = false;
};

}  // namespace game
