/*
 * Keeps a line of UTF-8 text with a caret counted in characters, and converts to byte offsets when
 * it edits or measures. Keys queue up through Receive and are applied in Update, which calls the
 * editing methods. An edit updates the text and caret, then Refresh updates the display, and
 * listeners are told last. Focus is shared with InputFieldKeys, so activation and deactivation
 * must stay paired.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputFieldKeys.h"

namespace eng {
namespace {

constexpr float kBlinkPeriod = 1.0f;
constexpr float kCaretWidth = 3;

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsLead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Byte offset of the n-th character.
size_t ByteOf(const std::string& s, int n) {
    size_t i = 0;
    for (int k = 0; i < s.size() && k < n; ++k)
        do ++i;
        while (i < s.size() && !IsLead(s[i]));
    return i;
}

int CharacterCount(const std::string& s) {
    int n = 0;
    for (char c : s) n += IsLead(c) ? 1 : 0;
    return n;
}

}  // namespace

int InputField::Length() const { return CharacterCount(text_); }

void InputField::SetText(const std::string& value) {
    std::string limited = value;
    if (characterLimit > 0 && CharacterCount(limited) > characterLimit) limited.resize(ByteOf(limited, characterLimit));
    // Unchanged text raises no event, so a listener that sets the same text again doesn't loop.
    if (limited == text_) return;
    text_ = limited;
    // Shorter text may leave the caret beyond its end, where later edits would go wrong.
    caret_ = std::min(caret_, Length());
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Insert(const std::string& utf8) {
    std::string piece;
    for (char c : utf8)
        if (c != '\n' && c != '\r') piece += c;
    // With a limit of 5 and 3 characters present, only the first 2 of the piece go in. Without a
    // limit the room is the piece's own length, so nothing is cut.
    int room = characterLimit > 0 ? characterLimit - Length() : CharacterCount(piece);
    if (room <= 0 || piece.empty()) return;
    piece.resize(ByteOf(piece, room));
    text_.insert(ByteOf(text_, caret_), piece);
    caret_ += CharacterCount(piece);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (caret_ <= 0) return;
    size_t from = ByteOf(text_, caret_ - 1), to = ByteOf(text_, caret_);
    text_.erase(from, to - from);
    --caret_;
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::MoveCaret(int characters) {
    caret_ = std::clamp(caret_ + characters, 0, Length());
    // Restarts the blink in its visible half, so the caret shows while it moves.
    blink_ = 0;
    PlaceCaret();
}

void InputField::ActivateInputField() {
    if (focused_) return;
    focused_ = true;
    caret_ = Length();
    blink_ = 0;
    InputFieldKeys::Focus(this);
    if (EventSystem::current) EventSystem::current->SetSelectedGameObject(&gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before anything else is called, so a nested call returns at once and onEndEdit is
    // raised once per edit.
    focused_ = false;
    pending_.clear();
    InputFieldKeys::Blur(this);
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Start() {
    GameObject* caret = GameObject::CreateWith<RectTransform>("Caret", &transform());
    // The caret must not catch taps meant for the field.
    caret->AddComponent<Image>()->raycastTarget = false;
    caret->SetActive(false);
    caretObject_ = caret;
    Refresh();
}

void InputField::Update() {
    std::vector<Key> keys;
    // Swapping first lets listeners queue keys or end the edit, which clears pending_, without
    // disturbing this loop.
    keys.swap(pending_);
    for (const Key& key : keys) {
        switch (key.kind) {
            case Key::Text: Insert(key.text); break;
            case Key::Backspace: Backspace(); break;
            case Key::Left: MoveCaret(-1); break;
            case Key::Right: MoveCaret(1); break;
            case Key::Return: DeactivateInputField(); break;
        }
    }
    // Unscaled time keeps the caret blinking while the game's time is paused.
    blink_ += Time::unscaledDeltaTime;
    if (GameObject* caret = caretObject_.Get()) caret->SetActive(focused_ && std::fmod(blink_, kBlinkPeriod) < kBlinkPeriod / 2);
}

// Disabling a focused field ends its edit and raises onEndEdit.
void InputField::OnDisable() { DeactivateInputField(); }

void InputField::OnDestroy() { InputFieldKeys::Blur(this); }

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Graphic* p = placeholder.Get()) p->gameObject().SetActive(text_.empty() && !focused_);
    PlaceCaret();
}

// Measures the text before the caret to find its x from the left edge of the text's rectangle.
// Until Start has made the caret object this does nothing.
void InputField::PlaceCaret() {
    Text* t = textComponent.Get();
    GameObject* caret = caretObject_.Get();
    if (!t || !caret || !t->rectTransform()) return;
    auto& rt = static_cast<RectTransform&>(caret->transform());
    Rect area = t->rectTransform()->rect();
    float before = Text::Measurer()(text_.substr(0, ByteOf(text_, caret_)), t->fontSize).x;
    float height = static_cast<float>(t->fontSize) * 1.2f;
    Vector3 local = t->transform().TransformPoint({area.x + before, area.y + area.height * 0.5f, 0});
    rt.SetPosition(local);
    rt.SetSizeDelta({kCaretWidth, height});
    if (auto* image = caret->GetComponent<Image>()) image->color = t->color;
}

}  // namespace eng
