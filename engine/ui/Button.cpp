/*
 * Turns a pointer click into onClick, testing the button's state and its canvas groups at the
 * moment of the click.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiTraversal.h"

namespace eng {

bool Button::IsInteractable() const {
    return interactable && isActiveAndEnabled() && UiTraversal::GroupStateOf(gameObject()).interactable;
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng
