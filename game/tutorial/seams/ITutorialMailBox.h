#pragma once

namespace eng {
class GameObject;
}

namespace game {

// What the bad-behaviour tutorial uses of the mailbox and of the praise congratulation its collection opens.
class ITutorialMailBox {
public:
    virtual ~ITutorialMailBox() = default;
    // Production on and one production step at once (shows the fill bubble).
    virtual void RefreshByTutorial() = 0;
    virtual eng::GameObject* MailBox() = 0;
    // The fill bar of its bubble, or null.
    virtual eng::GameObject* ProgressBarImg() = 0;
    // The mailbox's own tap: collects the stored praise.
    virtual void ClickMailBox() = 0;
    virtual void SetSortingLayerToOriginForTutorial() = 0;
    virtual bool IsCongratulateGainPraiseWindow(eng::GameObject& window) = 0;
};

}  // namespace game
