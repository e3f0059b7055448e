/*
 * Hooks the button on its own object at Awake; each click then copies the text and asks for a
 * toast. An object without a Button simply never reacts.
 */
#include "game/ui/CopyButton.h"

#include "engine/core/GameObject.h"
#include "engine/device/Clipboard.h"
#include "engine/ui/Button.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowMgr.h"

namespace game {

void CopyButton::Awake() {
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.AddListener(eng::Delegate<>::Method(this, &CopyButton::OnClicked));
}

void CopyButton::OnClicked() {
    if (text) eng::Clipboard::SetText(text->text);
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(LocalizationMgr::GetText("showToast_CopySuccess"), 1);
}

}  // namespace game
