#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/ui/RightBottomButtonType.h"

namespace game {

// A function button of the lower right corner: its type, its button, and what a tap does.
class RightBottomButtonBase : public eng::Component {
public:
    virtual RightBottomButtonType ButtonType() const { return RightBottomButtonType::None; }
    eng::Button* GetBtn() const { return GetComponent<eng::Button>(); }

    // Binds the tap to the button's handler (a button without handler binds nothing).
    void Start() override;

protected:
    virtual bool HasHandler() const { return true; }
    virtual void OnClicked() {}
    // Opens a window by key with the window framework's defaults.
    static void OpenWindow(const std::string& key);
};

}  // namespace game
