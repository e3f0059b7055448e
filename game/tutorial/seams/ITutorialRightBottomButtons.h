#pragma once
#include <functional>

namespace eng {
class Button;
}

namespace game {

enum class TutorialRightBottomButton { Material, Order, TreasureHunt };

// The main page's right-bottom function buttons as the feature tutorials point at them.
class ITutorialRightBottomButtons {
public:
    using Action = std::function<void()>;
    virtual ~ITutorialRightBottomButtons() = default;
    // Opens the button group when it is closed; `open` runs once it stands open.
    virtual void ShowBtnGroupForTutorial(Action open) = 0;
    // The feature's button; null when the page has none.
    virtual eng::Button* GetBtnForTutorial(TutorialRightBottomButton which) = 0;
};

}  // namespace game
