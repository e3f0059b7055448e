#pragma once

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

// What the park rating tutorial uses of the top bar's rating badge and of the rating window it opens.
class ITutorialEvaluation {
public:
    virtual ~ITutorialEvaluation() = default;
    // The badge button of the top bar (its tap opens the rating window); null when the page has none.
    virtual eng::Button* EvaluationBadge() = 0;
    virtual bool IsEvaluationWindow(eng::GameObject& window) = 0;
    virtual eng::GameObject* CurLevelContainer(eng::GameObject& window) = 0;
    virtual eng::GameObject* NextLevelContainer(eng::GameObject& window) = 0;
    // The button that raises the rating; null when the window has none.
    virtual eng::Button* CanJoinButton(eng::GameObject& window) = 0;
};

}  // namespace game
