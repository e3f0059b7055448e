#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class RuleExplainWindow;

// A page dot of the help window: marked on the page shown; a tap on the unmarked look shows its page.
class RuleLocationTick : public eng::Component {
public:
    eng::Ref<eng::GameObject> tickBtn;
    eng::Ref<eng::Button> unTickBtn;
    int btnNum = 0;

    template <class V>
    void Reflect(V& v) {
        v("tickBtn", tickBtn);
        v("unTickBtn", unTickBtn);
    }

    void Init(int num, RuleExplainWindow* window);
    void SetBtnTickState();
    void SetBtnUnTickState();

private:
    void OnUnTick();

    eng::Ref<RuleExplainWindow> facade;
};

}  // namespace game
