#pragma once
#include <bitset>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/config/GuestBehaviorEnum.h"
#include "game/park/framework/GuestData.h"

namespace game {

class Guest;
class GuestBehaviourCtrlBase;
class PathFindingNode;

// Runs one guest's itinerary entry by entry: each entry's controller is entered, and hands back by calling
// StartNextBehaviour. The itinerary is read live from the guest's data, so repairs during the life take effect.
// Calls made after the guest's life ended are ignored.
class GuestBehaviourMainCtrl {
public:
    using Maker = std::function<std::shared_ptr<GuestBehaviourCtrlBase>(Guest*)>;

    GuestBehaviorEnum curBehaviour = GuestBehaviorEnum::None;
    int curGuestEventPhase = -1;
    GuestBehaviourCtrlBase* curBehaviourCtrl = nullptr;
    PathFindingNode* guestEnterNode = nullptr;
    bool hasFinishFirstRandomEvent = false;

    // The controllers of the kinds whose behaviours live outside the guests (tutorials, later activities), made the
    // first time the kind comes up in a life. A null maker takes the kind out.
    static void RegisterCtrl(GuestBehaviorEnum kind, Maker maker);
    // A kind whose controller is kept by the pooled guest and reset for each life (its BeginLife makes it as new).
    static void RegisterKeptCtrl(GuestBehaviorEnum kind, Maker maker);
    // The kinds whose controllers are kept: the guests' own and those registered as kept, in kind order.
    static const std::vector<GuestBehaviorEnum>& KeptKinds();
    static std::shared_ptr<GuestBehaviourCtrlBase> MakeKeptCtrl(GuestBehaviorEnum kind, Guest* guest);
    // Changes with every registration, so kept controllers can be made again.
    static unsigned RegistryVersion();
    static std::string KindName(GuestBehaviorEnum kind);

    GuestBehaviourMainCtrl(Guest* guest, GuestData* guestData);
    // Starts the first entry.
    void Start() { StartNextBehaviour(); }

    void StartNextBehaviour();
    void SwitchBehaviour(GuestBehaviorEnum kind);
    void SwitchTargetBehaviour(GuestBehaviorEnum kind);
    void SwitchLastBehaviourAndLeave();
    GuestBehaviorEnum GetNextBehaviourType() const;
    void RemoveFallBadBehaviourIfQueueFull();
    void LeaveParkComplete();
    static bool IsBadBehaviour(GuestBehaviorEnum kind);
    GuestBehaviourCtrlBase* GetCurCtrl() const { return curBehaviourCtrl; }
    int GetCurGuestEventPhase() const { return curGuestEventPhase; }
    void SetGuestEnterNode(PathFindingNode* node) { guestEnterNode = node; }
    PathFindingNode* GetGuestEnterNode() const { return guestEnterNode; }
    std::shared_ptr<GuestBehaviourCtrlBase> GetBehaviourCtrl(GuestBehaviorEnum kind);
    void StartGuestBubble();
    // The controller of a kind entered in this life, or null.
    GuestBehaviourCtrlBase* FindCtrl(GuestBehaviorEnum kind) const;

private:
    bool Alive() const;
    // False when no controller could be made (logged).
    bool TrySwitchBehaviour(GuestBehaviorEnum kind);
    void MaybeStartBubble();
    GuestBehaviourCtrlBase* CtrlFor(GuestBehaviorEnum kind);
    static size_t KindBit(GuestBehaviorEnum kind) { return static_cast<size_t>(kind) % kKindBits; }

    Guest* _guest;
    GuestData* _guestData;
    int _life;
    static constexpr size_t kKindBits = 512;
    // The kept controllers' kinds entered in this life.
    std::bitset<kKindBits> _enteredKept;
    // The controllers made for this life only.
    std::map<GuestBehaviorEnum, std::shared_ptr<GuestBehaviourCtrlBase>> _behaviourCtrlDict;
};

}  // namespace game
