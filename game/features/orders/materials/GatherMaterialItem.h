#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/MaterialAndItemConfig.h"

namespace game {

class GatherMaterialWindow;

// One material of the gathering window: its icon, production time or unlock experience, and the mark that the
// open orders still lack it. A tap starts a gathering in a free pit.
class GatherMaterialItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Text> viewTimeTxt;
    eng::Ref<eng::Text> expTxt;
    eng::Ref<eng::GameObject> needIconObj;
    eng::Ref<eng::Button> btn;
    bool isUnLock = false;
    MaterialAndItemConfig _config;
    GatherMaterialWindow* gather = nullptr;

    template <class V>
    void Reflect(V& v) {
        v("iconImg", iconImg);
        v("viewTimeTxt", viewTimeTxt);
        v("expTxt", expTxt);
        v("needIconObj", needIconObj);
        v("btn", btn);
    }

    void Init(const MaterialAndItemConfig& config, GatherMaterialWindow* window);
    void SetViewMaterial();
    void SetIsNeedMaterial();
    void OnGatherMaterialStart();

    // The production time in minutes with one decimal and a "'" (90 s shows 1.5').
    static std::string ProductTimeText(int productSec);

private:
    void SetViewUnLock();
    void SetViewReadyUnLock();
    void SetViewLock();
    void SetIcon();
};

}  // namespace game
