/*
 * Shows one picture over a guest and takes it away again, announcing true through the emoji event
 * at Init and false when it hides. The number in `showing` links the steps: a picture that loads
 * late is taken only if its number still matches, and 0 marks an emoji already gone. Remove and
 * OnDestroy both leave through Hide, which stops the timer and clears this state.
 */
#include "game/guests/emoji/GuestEmojiRenderer.h"

#include "engine/core/GameObject.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"

namespace game {
namespace {

// Steps over 0 when the counter wraps, because 0 means removed: after the largest unsigned value
// the next number is 1.
unsigned NextShowing() {
    static unsigned last = 0;
    if (++last == 0) ++last;
    return last;
}

}  // namespace

void GuestEmojiRenderer::Init(GuestEmojiMoment moment, GuestEmojiEnum emoji, GuestEmojiMoment removeAt) {
    emojiMoment = moment;
    emojiEnum = emoji;
    autoDestroyMoment = removeAt;
    counted = true;
    showing = NextShowing();
    EventMgr::Instance().emojiEvent.Invoke(true);
    eng::Ref<GuestEmojiRenderer> self(this);
    if (eng::SpriteRenderer* r = spriteRenderer.Get()) {
        // No picture shows nothing, not the template's placeholder.
        r->sprite = nullptr;
        if (auto kept = TexMgr::Instance().KeptEmojiImg(emoji))
            r->sprite = std::move(kept);
        else if (emoji != GuestEmojiEnum::None)
            // A pooled renderer may show another emoji by the time the picture comes: only its own showing takes it.
            TexMgr::Instance().LoadEmojiImg(emoji, [self, forShowing = showing](std::shared_ptr<eng::Sprite> sprite) {
                GuestEmojiRenderer* renderer = self.Get();
                if (renderer && renderer->showing == forShowing && renderer->spriteRenderer)
                    renderer->spriteRenderer->sprite = std::move(sprite);
            });
    }
    if (removeAt == GuestEmojiMoment::None && TimeMgr::instance)
        autoRemove = TimeMgr::instance->DelayDo(kAutoRemoveSeconds, [self] {
            if (GuestEmojiRenderer* renderer = self.Get()) renderer->Remove();
        });
}

void GuestEmojiRenderer::Remove() {
    // A second call stops here, so one Init gives the object back to the pool at most once.
    if (isDestroyed() || showing == 0) return;
    Hide();
    ObjPoolMgr::Release(&gameObject());
}

void GuestEmojiRenderer::Hide() {
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(autoRemove);
    // The flag lets the false event out once per Init, so a destruction after Remove does not
    // announce it again.
    if (counted) EventMgr::Instance().emojiEvent.Invoke(false);
    counted = false;
    showing = 0;
}

void GuestEmojiRenderer::OnDestroy() {
    Hide();
}

}  // namespace game
