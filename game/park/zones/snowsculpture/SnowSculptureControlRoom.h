/*
 * Declares the building that holds the hall's guest count. The ticket queue reads that count
 * before each sale and starts none while it has reached the hall's capacity.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "game/park/zones/TwoSpriteHouse.h"

namespace game {

// The hall's control room (20050): it counts the guests inside; its waiter shows once it is unlocked.
class SnowSculptureControlRoom : public TwoSpriteHouse {
public:
    eng::Ref<eng::GameObject> waiterGirl;
    int _snowSculpturePeopleNumMax = 0;
    int _curSnowSculpturePeopleNum = 0;

    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingSnowSculpture; }
    void Init() override;
    void OnUnlock() override;
    void OnUpgrade() override;
    // Nothing clamps the count, so each guest added must be removed exactly once, or the queue's
    // capacity check drifts.
    void AddOneSnowSculpturePeople() { ++_curSnowSculpturePeopleNum; }
    void RemoveOneSnowSculpturePeople() { --_curSnowSculpturePeopleNum; }
    int GetCurSnowSculpturePeopleNum() const { return _curSnowSculpturePeopleNum; }
    bool IsSnowSculpturePeopleFull() const { return _curSnowSculpturePeopleNum >= _snowSculpturePeopleNumMax; }

    template <class V>
    void Reflect(V& v) {
        ReflectHouse(v);
        v("waiterGirl", waiterGirl);
    }

private:
    void InitAppearance(bool isUpgrade);
};

}  // namespace game
