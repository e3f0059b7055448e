#pragma once
#include "game/ui/dev/DevButton.h"

namespace game {

// Opens the function card window.
class FuncTest : public DevButton {
protected:
    void Act() override;
};

}  // namespace game
