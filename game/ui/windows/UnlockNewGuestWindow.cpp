/*
 * Presents a new guest in two stages driven by one full-page button. Init looks up the guest,
 * fills the pictures and the card, and hooks up the button last, so an unknown guest closes the
 * page without a tap handler. The first tap brings the speech forward and sets _isSaying; the next
 * tap sees that flag and closes the page.
 */
#include "game/ui/windows/UnlockNewGuestWindow.h"

#include "game/core/config/GuestConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"

namespace game {
namespace {

void Show(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) t->SetText(value);
}

// Gives an empty string past the end of the list, so a guest with fewer than three property
// entries does not cause an out-of-range read.
std::string Entry(const std::vector<std::string>& list, size_t i) {
    return i < list.size() ? list[i] : std::string();
}

// Makes the element the last child of its parent, so it draws and takes taps above its siblings.
template <class T>
void ToFront(const eng::Ref<T>& element) {
    if (T* e = element.Get()) e->transform().SetAsLastSibling();
}

}  // namespace

void UnlockNewGuestWindow::Init(int guestId) {
    _guestConfig = GuestConfigMgr::Instance().GetGuestConfigById(guestId);
    if (!_guestConfig) {
        LogUtil::LogErr("UnlockNewGuestWindow: no guest " + std::to_string(guestId));
        Close();
        return;
    }
    CommonClassExtension::SetGuestBodySpriteAsync(guestImage.Get(), _guestConfig->skin);
    CommonClassExtension::SetCongratulateGainPraiseHeadIcon(guestHeadImage.Get(), _guestConfig->skin);
    Show(name, LocalizationMgr::GetText(_guestConfig->guestName));
    Show(age, Entry(_guestConfig->propertyDesc, 0));
    Show(height, Entry(_guestConfig->propertyDesc, 1));
    // Entry 2 is a localisation key, unlike entries 0 and 1, which are shown as they stand.
    Show(level, LocalizationMgr::GetText(Entry(_guestConfig->propertyDesc, 2)));
    Show(descText, LocalizationMgr::GetText(_guestConfig->introduce));
    if (eng::Button* b = maskButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &UnlockNewGuestWindow::OnMaskButtonClick));
}

void UnlockNewGuestWindow::OnMaskButtonClick() {
    if (_isSaying) {
        Close();
        return;
    }
    // The order matters: among children of one parent the last one moved ends on top. The mask
    // goes first to cover the card, then the guest, the tip and the speech bubble are put above
    // it.
    ToFront(maskButton);
    ToFront(guestImage);
    ToFront(clickTipText);
    ToFront(sayBottomImage);
    if (eng::Image* bubble = sayBottomImage.Get()) bubble->gameObject().SetActive(true);
    if (_guestConfig) Show(sayText, LocalizationMgr::GetText(_guestConfig->unlockWord));
    _isSaying = true;
}

}  // namespace game
