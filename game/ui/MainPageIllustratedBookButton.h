#pragma once
#include "game/ui/RightBottomButtonBase.h"

namespace game {

// The illustrated book button: opens the book.
class MainPageIllustratedBookButton : public RightBottomButtonBase {
public:
    RightBottomButtonType ButtonType() const override { return RightBottomButtonType::IllustratedBook; }

protected:
    void OnClicked() override;
};

}  // namespace game
