#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/RedPointPos.h"

namespace game {

class RedPoint;

// Lends its picture to the dot of its position that stands elsewhere; the dot is expected to start first.
class RedPointImg : public eng::Component {
public:
    RedPointPos redPointPos = RedPointPos::None;
    eng::Ref<eng::Image> redPointImg;

    template <class V>
    void Reflect(V& v) {
        v("redPointPos", redPointPos);
        v("redPointImg", redPointImg);
    }

    void Start() override;
    void OnDestroy() override;

private:
    eng::Ref<RedPoint> _redPoint;
};

}  // namespace game
