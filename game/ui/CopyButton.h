#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A tap copies its text to the clipboard and says so in a toast.
class CopyButton : public eng::Component {
public:
    eng::Ref<eng::Text> text;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
    }

    void Awake() override;
    void OnClicked();
};

}  // namespace game
