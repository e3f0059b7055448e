/*
 * Declares the cell that the sculpture page copies from its template. The page calls Init with a
 * snapshot and itself; the cell keeps both, so that a later tap can be answered without searching
 * for either.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/orders/collections/SnowSculptureDto.h"

namespace game {

class ImgEffectPlayer;
class SnowSculptureIllustratedBookWindow;

// One sculpture's cell in the book: level, name, picture and new mark when unlocked; a plain silhouette when not.
class SnowSculptureItem : public eng::Component {
public:
    eng::Ref<eng::Button> itemBtn;
    eng::Ref<eng::Text> snowSculptureNameTxt;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::GameObject> newSnowSculptureSign;
    eng::Ref<eng::GameObject> unLockObj;
    eng::Ref<eng::Image> snowSculptureIcon;
    eng::Ref<eng::GameObject> notUnLockObj;
    eng::Ref<eng::GameObject> lockObj;
    // The cell's own copy; OnItem changes its new mark, and that change reaches the saved data
    // through the handler call.
    SnowSculptureDto snowSculptureData;
    // The page that receives OpenContent; checked before use, as it may be gone.
    eng::Ref<SnowSculptureIllustratedBookWindow> facade;
    // Player of the single-colour effect, set only on the locked path and possibly after Init has
    // returned.
    std::shared_ptr<ImgEffectPlayer> player;

    template <class V>
    void Reflect(V& v) {
        v("itemBtn", itemBtn);
        v("snowSculptureNameTxt", snowSculptureNameTxt);
        v("levelTxt", levelTxt);
        v("newSnowSculptureSign", newSnowSculptureSign);
        v("unLockObj", unLockObj);
        v("snowSculptureIcon", snowSculptureIcon);
        v("notUnLockObj", notUnLockObj);
        v("lockObj", lockObj);
    }

    void Init(const SnowSculptureDto& data, SnowSculptureIllustratedBookWindow* window);
    void OnItem();

private:
    void ShowUnlocked();
    void ShowLocked();
    void SetName();
    // True once Init has run, so that the tap listener is not added again.
    bool bound_ = false;
};

}  // namespace game
