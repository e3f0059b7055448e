#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/data/Template.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/SceneInstance.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/GuestData.h"

namespace game {

class Guest;

// Brings guests into the park and takes them out again: one ordinary guest per spawn period while a ticket line
// has room, bursts 0.6 s apart (opening, function cards, hot sells, publicity), school children and the tutorials'
// scripted guests. Guests are pooled per skin and never destroyed in play.
class GuestGenMgr : public SceneInstance<GuestGenMgr> {
public:
    using GuestDone = std::function<void(Guest*)>;
    static constexpr float kBurstGap = 0.6f;
    static constexpr int kPoolInitNum = 2;
    static constexpr int kFallbackGuestId = 60000;
    static constexpr float kDefaultSpawnSpeed = 10;

    // Under which guests live; kept at the world origin.
    eng::Ref<eng::GameObject> container;
    // Where guests appear and leave; never empty in a park scene.
    std::vector<eng::Ref<PathFindingNode>> bornNodeList;
    std::vector<std::shared_ptr<eng::Template>> _prefabList;
    std::vector<Guest*> activeGuestList;
    std::shared_ptr<IntervalTimer> _timer;
    std::vector<int> enableGuestIdList;
    bool _canGenGuest = true;
    // Counts for the run's summary.
    int spawnedCount = 0;
    int removedCount = 0;

    template <class V>
    void Reflect(V& v) {
        v("container", container);
        v("bornNodeList", bornNodeList);
    }

    void Awake() override;
    void OnDestroy() override;
    void Init();
    // Init with a given template list (tests, tools).
    void InitWith(std::vector<std::shared_ptr<eng::Template>> prefabs);

    float GetGenGuestDuration() const;
    bool ShouldAutoGenGuest() const;
    void SetCanAutoGenGuest(bool can) { _canGenGuest = can; }
    Guest* CommonGenOneGuest();
    Guest* ClickToGenOneGuest() { return CommonGenOneGuest(); }
    void GenerateGuestAtOpenGame();
    void GenerateGuestsByFunctionCard(int n);
    void GenerateGuestByHotSell(int n);
    void GenGuestByPublicity(int n);
    Guest* GenerateSchoolGuest(eng::Vector3 pos);
    Guest* GenOneGuest(const GuestData& guestData, eng::Vector3 pos);
    Guest* RealGenOneGuest(const GuestData& guestData, const GuestDone& succ = {}, const GuestDone& fail = {});
    void IntervalGenerateGuestQuickly(int n);
    void IntervalInvokeFunc(int n, std::function<void()> func);
    Guest* GenOnePublicityGuest(bool isFirstGuest);
    PathFindingNode* GetRandomBornNode() const;
    const std::vector<Guest*>& GetAllGuestInScene() const { return activeGuestList; }
    void InitEnableGuestIdList();

    // The tutorials' scripted guests.
    Guest* GenOneGuestByBehaviourForTutorial1(GuestBehaviorEnum guestBehavior);
    Guest* GenOneGuestByBehaviourForTutorial2();
    Guest* GenOneGuestForAirPlaneTutorial(eng::Vector3 pos);
    Guest* GenOneGuestForBadBehaviourTutorial(eng::Vector3 pos);
    Guest* GenOneGuestForQuickUpgradeTutorial(eng::Vector3 pos);
    // Where the second tutorial's guest appears: the first point of the beginner slope's belt line.
    static inline std::function<std::optional<eng::Vector3>()> tutorial2StartPoint;

    void OnDeviceUpgrade(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
    void OnHotSellStateChange(bool isStart);
    void OnGuestUnlock(int guestId);
    void OnGuestRemove(Guest* guest);

private:
    void Subscribe(bool on);
    float CurrentPeriod(bool inHotSell) const;
    void AutoGen();
    // A random unlocked kind; nullopt with an error line when none is unlocked.
    std::optional<int> RandomKind() const;
    std::optional<int> KindAt(size_t index) const;
    // The kind at index, or nullopt (the tutorials then use the fallback kind).
    std::optional<int> KindOrNone(size_t index) const;
    Guest* GenTutorialGuest(std::optional<int> kind, std::vector<GuestBehaviorEnum> itinerary,
                            std::optional<eng::Vector3> pos);
    std::string SkinOf(int guestId) const;
    std::shared_ptr<eng::Template> TemplateFor(const std::string& skin) const;
};

}  // namespace game
