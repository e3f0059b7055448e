#pragma once
#include "game/ui/dev/DevButton.h"

namespace game {

// Gains one random collection card or sculpture item and uses it at once.
class BookTest : public DevButton {
protected:
    void Act() override;
};

}  // namespace game
