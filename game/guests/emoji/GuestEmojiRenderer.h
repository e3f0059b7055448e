#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/assets/GuestEmojiEnum.h"
#include "game/guests/GuestEmojiMoment.h"

namespace game {

// One emoji over a guest's head; it goes at its removal moment (told by its controller) or after a few seconds.
// While it shows it counts against the number of emojis allowed at once.
class GuestEmojiRenderer : public eng::Component {
public:
    static constexpr float kAutoRemoveSeconds = 3;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    GuestEmojiMoment emojiMoment = GuestEmojiMoment::None;
    GuestEmojiEnum emojiEnum = GuestEmojiEnum::None;
    GuestEmojiMoment autoDestroyMoment = GuestEmojiMoment::None;

    template <class V>
    void Reflect(V& v) {
        v("spriteRenderer", spriteRenderer);
    }

    void Init(GuestEmojiMoment moment, GuestEmojiEnum emoji, GuestEmojiMoment removeAt);
    void Remove();
    void OnMomentChange(GuestEmojiMoment moment) {
        if (moment == autoDestroyMoment) Remove();
    }

protected:
    void OnDestroy() override;

private:
    bool counted = false;
    eng::RoutineHandle autoRemove;
};

}  // namespace game
