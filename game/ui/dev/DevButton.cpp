/*
 * Wires the button once, in Awake; with the tools off no listener is added, so no tap can reach
 * Act.
 */
#include "game/ui/dev/DevButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/config/DevTools.h"

namespace game {

void DevButton::Awake() {
    if (!DevTools::Enabled()) {
        gameObject().SetActive(false);
        return;
    }
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.AddListener(eng::Delegate<>::Method(this, &DevButton::Act));
}

}  // namespace game
