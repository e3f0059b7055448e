#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/KeptHandleResults.h"
#include "game/park/zones/shopping/ShoppingNodeData.h"

namespace game {

// One shelf unit of the shop with its browse spots; closed until the shelves device opens it.
class ShoppingShelvesUnit : public eng::Component {
public:
    std::vector<ShoppingNodeData> NodeDatas;
    eng::Ref<eng::SpriteRenderer> sprite;
    bool isUnlocked = false;

    void Awake() override;
    // Appends its free spots in order to `into`.
    void GetIsFreeNodeDatas(std::vector<ShoppingNodeData*>& into);
    // Frees the spot of that index, if the unit still has it.
    void FreeSpot(size_t index);
    // A browse of the spot of that index: its time, and the spot freed at its end.
    std::shared_ptr<GuestHandleResult> TakeBrowse(size_t index);
    void InitAppearance(const std::string& imgName);
    void Init(int) {}
    void InitUnlock(bool isUnlocked1);
    float GetDuration() const { return ShoppingNodeData::kBrowseSeconds; }

    template <class V>
    void Reflect(V& v) {
        v("NodeDatas", NodeDatas);
        v("sprite", sprite);
    }

private:
    void BindSpots();

    KeptHandleResults<GuestHandleResult> _browses;
};

}  // namespace game
