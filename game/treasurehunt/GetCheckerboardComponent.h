#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/RectTransform.h"

namespace game {

// A level's board frame: its background and the clipped piece area. It slides in from the right and out to the
// left, destroying itself with its tiles.
class GetCheckerboardComponent : public eng::Component {
public:
    static constexpr float MoveSeconds = 0.33f;

    eng::Ref<eng::RectTransform> Bg;
    eng::Ref<eng::RectTransform> ChessParent;
    eng::Vector2 CheckerboardToRightPos{600, 0};
    eng::Vector2 CheckerboardToLeftPos{-600, 0};

    template <class V>
    void Reflect(V& v) {
        v("Bg", Bg);
        v("ChessParent", ChessParent);
        v("CheckerboardToRightPos", CheckerboardToRightPos);
        v("CheckerboardToLeftPos", CheckerboardToLeftPos);
    }

    void Init();
    void MoveToCheckerboardCentre();
    void MoveAndKillCheckerboard();
    eng::RectTransform* GetChessParent() const { return ChessParent.Get(); }
    eng::RectTransform* GetBg() const { return Bg.Get(); }
};

}  // namespace game
