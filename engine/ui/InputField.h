#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/RefField.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace eng {

// Editable one-line text. A tap focuses it and starts SDL's text input; typed UTF-8 text goes in at the caret,
// Backspace removes the character before it, Left/Right move it, Return ends the edit (so does a tap elsewhere).
// The text shows in textComponent, the placeholder while the text is empty, and a blinking caret while focused.
class InputField : public Component, public PointerHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Characters allowed (0: no limit).
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    bool isFocused() const { return focused_; }
    // Caret position in characters.
    int caretPosition() const { return caret_; }

    void ActivateInputField();
    void DeactivateInputField();
    // Editing operations (typed text arrives through them too).
    void Insert(const std::string& utf8);
    void Backspace();
    void MoveCaret(int characters);

    unsigned HandledEvents() const override { return kPointerClick; }
    void OnPointerClick(PointerEventData& data) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class V>
    void Reflect(V& v) {
        v("textComponent", textComponent);
        v("placeholder", placeholder);
        v("characterLimit", characterLimit);
        v("text", text_);
    }

    // An editing key or typed text, applied in the next Update.
    struct Key {
        enum Kind { Text, Backspace, Left, Right, Return } kind;
        std::string text;
    };
    void Receive(Key key) { pending_.push_back(std::move(key)); }

private:
    void Refresh();
    void PlaceCaret();
    int Length() const;

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    float blink_ = 0;
    Ref<GameObject> caretObject_;
    std::vector<Key> pending_;
};

}  // namespace eng
