#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/config/GuestBubbleEnum.h"
#include "game/core/events/EventTypes.h"
#include "game/features/events/IBubbleView.h"
#include "game/park/input/IClickInScene.h"
#include "game/park/input/SceneObjClickListener.h"

namespace game {

class Guest;

// The tappable reward bubble over a guest (word, praise, airplane, publicity). It reports itself to the bubble
// dispatcher while it is shown, hides while its guest's progress bar shows and goes when the guest leaves. Bubbles
// come from a pool made before play and go back to it; each showing starts with no listener of an earlier one.
class GuestBubbleView : public eng::Component, public IClickInScene, public IBubbleView {
public:
    static constexpr const char* kPoolKey = "Gizmos/GuestBubble.prefab";

    // The icon; its parent carries the bubble's background.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // The tappable box on the background, so a tap is ranked by the bubble's own drawing order.
    eng::Ref<SceneObjClickListener> clickArea;
    GuestBubbleEnum guestBubbleType = GuestBubbleEnum::None;
    // Raised at each tap, before the reward; emptied when the bubble goes.
    PlainEvent clickEvent;

    template <class V>
    void Reflect(V& v) {
        v("spriteRenderer", spriteRenderer);
        v("clickArea", clickArea);
    }

    // The picture of a kind: its enumerator's name.
    static const char* ImageName(GuestBubbleEnum kind);

    void Awake() override;
    void Init(GuestBubbleEnum kind, IBubbleGuest* guest) override;
    void OnClick() override;
    void Remove();
    void SetSortingLayer(const std::string& layerName);
    void ResumeSortingLayer() { SetSortingLayer(kLayer); }
    // The bubble's picture (its background), where a finger or an effect starts.
    eng::Transform& BubbleTransform();

    Guest* guest() const;
    eng::Component* BubbleViewComponent() override { return this; }
    GuestBubbleEnum GetGuestBubbleType() const override { return guestBubbleType; }
    IBubbleGuest* GetBubbleGuest() override;
    eng::Vector3 GetBubbleWorldPos() const override;

protected:
    void OnDestroy() override;

private:
    static constexpr const char* kLayer = "GameSceneTop";

    void InitSortingOrder();
    void ShowPicture(GuestBubbleEnum kind);
    eng::SpriteRenderer* Background() const;
    eng::Transform* Picture() const;
    void Subscribe(bool on);
    void OnProgressBar(bool shown);
    void OnGuestRemove(Guest*) { Remove(); }

    eng::Ref<Guest> _guest;
    bool _subscribed = false;
    bool _removed = false;
    // Whether a caller moved the bubble off its own layer (the tutorials do).
    bool _layerMoved = false;
    // The template's own children; any after them were added during a showing.
    size_t _ownChildren = 0;
};

}  // namespace game
