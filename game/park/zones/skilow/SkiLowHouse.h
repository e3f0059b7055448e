/*
 * Holds the two numbers behind the house label and the text that shows them; the setters change a
 * number and redraw, so writing the fields directly leaves the label stale.
 */
#pragma once
#include "engine/render/TextMesh.h"
#include "game/park/zones/TwoSpriteHouse.h"

namespace game {

// The beginner-slope house (20030): its label counts the guests riding the belts over the open places.
class SkiLowHouse : public TwoSpriteHouse {
public:
    int skiLowGuestNum = 0;
    int max_SkiLowGuestNum = 0;
    eng::Ref<eng::TextMesh> text;

    parkObjIdEnum buildingId() const override { return parkObjIdEnum::BuildingSkiLowBelt; }
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;
    void Init() override;
    void OnUpgrade() override;
    void SetRiders(int num);
    void SetMax(int num);

    template <class V>
    void Reflect(V& v) {
        ReflectHouse(v);
        v("text", text);
    }

private:
    void OnZoneUnlock(parkObjIdEnum zoneId);
    // Reads the place number one frame later; with hideWhenNone the label is hidden if that number
    // is zero or less.
    void ReadMaxNextFrame(bool hideWhenNone);
    int ReadMax() const;
    void ShowLabel(bool shown);
    void RefreshLabel();
};

}  // namespace game
