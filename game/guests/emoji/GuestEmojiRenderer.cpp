#include "game/guests/emoji/GuestEmojiRenderer.h"

#include "engine/core/GameObject.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"

namespace game {

void GuestEmojiRenderer::Init(GuestEmojiMoment moment, GuestEmojiEnum emoji, GuestEmojiMoment removeAt) {
    emojiMoment = moment;
    emojiEnum = emoji;
    autoDestroyMoment = removeAt;
    counted = true;
    EventMgr::Instance().emojiEvent.Invoke(true);
    eng::Ref<GuestEmojiRenderer> self(this);
    if (eng::SpriteRenderer* r = spriteRenderer.Get()) {
        // No picture shows nothing, not the template's placeholder.
        r->sprite = nullptr;
        if (emoji != GuestEmojiEnum::None)
            TexMgr::Instance().LoadEmojiImg(emoji, [self](std::shared_ptr<eng::Sprite> sprite) {
                GuestEmojiRenderer* renderer = self.Get();
                if (renderer && renderer->spriteRenderer) renderer->spriteRenderer->sprite = std::move(sprite);
            });
    }
    if (removeAt == GuestEmojiMoment::None && TimeMgr::instance)
        autoRemove = TimeMgr::instance->DelayDo(kAutoRemoveSeconds, [self] {
            if (GuestEmojiRenderer* renderer = self.Get()) renderer->Remove();
        });
}

void GuestEmojiRenderer::Remove() {
    if (!isDestroyed()) eng::Object::Destroy(&gameObject());
}

void GuestEmojiRenderer::OnDestroy() {
    if (TimeMgr::instance) TimeMgr::instance->StopDelayCor(autoRemove);
    if (counted) EventMgr::Instance().emojiEvent.Invoke(false);
    counted = false;
}

}  // namespace game
