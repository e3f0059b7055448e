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
    // The pool the emojis come from when it was made before play; without one each is made from its template.
    static constexpr const char* kPoolKey = "GuestEmojiRenderer.prefab";
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    GuestEmojiMoment emojiMoment = GuestEmojiMoment::None;
    GuestEmojiEnum emojiEnum = GuestEmojiEnum::None;
    GuestEmojiMoment autoDestroyMoment = GuestEmojiMoment::None;

    template <class V>
    void Reflect(V& v) {
        v("spriteRenderer", spriteRenderer);
    }

    void Init(GuestEmojiMoment moment, GuestEmojiEnum emoji, GuestEmojiMoment removeAt);
    // Back to its pool (or destroyed when it was not pooled); nothing once removed.
    void Remove();
    // Which showing this is: a new number at each Init, 0 once removed. A pooled emoji shown again for another
    // guest has a new number, so whoever kept the old one knows it is no longer theirs.
    unsigned Showing() const { return showing; }
    void OnMomentChange(GuestEmojiMoment moment) {
        if (moment == autoDestroyMoment) Remove();
    }

protected:
    void OnDestroy() override;

private:
    bool counted = false;
    unsigned showing = 0;
    void Hide();
    eng::RoutineHandle autoRemove;
};

}  // namespace game
