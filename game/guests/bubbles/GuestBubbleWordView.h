#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/core/RoutineHandle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace game {

class Guest;

// The words a guest says, over its head for a few seconds. It goes early when the guest starts a timed service
// (its progress bar shows) or leaves the park.
class GuestBubbleWordView : public eng::Component {
public:
    static constexpr float kLocalHeight = 1.0f;
    static constexpr float kSidePadding = 0.6f;
    // Room for the longest words a guest says (its text keeps it), so showing words copies them without growing.
    static constexpr size_t kWordRoom = 128;
    // The pool the bubbles come from when it was made before play; without one each is made from its template.
    static constexpr const char* kPoolKey = "Gizmos/GuestBubbleWord.prefab";
    eng::Ref<eng::TextMesh> text;
    // The pill behind the text; it grows with a long line, never below its template width.
    eng::Ref<eng::SpriteRenderer> back;

    template <class V>
    void Reflect(V& v) {
        v("text", text);
        v("back", back);
    }

    // A word bubble over the guest, from the pool at once or made later; one arriving after the guest's life has
    // ended is dropped.
    static void ShowOver(Guest* guest, const std::string& word, float duration);
    void Init(Guest* guest, const std::string& word, float duration);
    void Remove();
    Guest* guest() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Ref<Guest> _guest;
    eng::RoutineHandle _hideDelay;
    bool _subscribed = false;
    bool _showing = false;
    float _backWidth = 0;
    static void Place(eng::GameObject* obj, Guest* guest, int life, const std::string& word, float duration);
    void FitBack();
    void Subscribe(bool on);
    void OnProgressBar(bool shown) {
        if (shown) Remove();
    }
    void OnGuestRemove(Guest*) { Remove(); }
};

}  // namespace game
