/*
 * Gathers the vending machine components of two scene objects and picks one of them for a guest.
 * Init has to run first, since it fills `machines`, which the pick reads; the path search then
 * takes the chosen machine and borrows the dressing zone's path finder.
 */
#include "game/park/zones/vending/VendingMachineMgr.h"

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/dressing/DressingEnterZoneMgr.h"
#include "game/park/zones/vending/VendingMachine.h"

namespace game {

void VendingMachineMgr::Init() {
    machines.clear();
    for (const eng::Ref<eng::GameObject>* go : {&go1, &go2}) {
        VendingMachine* machine = go->Get() ? go->Get()->GetComponent<VendingMachine>() : nullptr;
        if (!machine) {
            LogUtil::LogErr("VendingMachineMgr: a machine object without its machine");
            continue;
        }
        machines.emplace_back(machine);
    }
    // Machines are started only after the list is complete.
    for (const auto& machine : machines)
        if (machine) machine->Init();
    _keptOpen.reserve(machines.size());
}

VendingMachine* VendingMachineMgr::GetEnableVendingMachine(const void*) const {
    std::vector<VendingMachine*>& open = _keptOpen;
    // The kept list is emptied at each pick, so machines that have filled up since the last one
    // drop out.
    open.clear();
    VendingMachine* firstUnlocked = nullptr;
    for (const auto& ref : machines) {
        VendingMachine* machine = ref.Get();
        if (!machine || !machine->IsUnlocked()) continue;
        if (!firstUnlocked) firstUnlocked = machine;
        if (!machine->IsFullMoney()) open.push_back(machine);
    }
    // With both unlocked and only the second having room, the list holds just the second; with
    // both full, the first is returned.
    if (open.empty()) return firstUnlocked;
    return open[static_cast<size_t>(RandomUtil::GetRandomIndexInList(open))];
}

// Without a dressing zone, path finder or interact point the result is an empty path, which the
// caller has to expect.
PathData VendingMachineMgr::FindPathToVendingMachine(const Guest& guest, const VendingMachine& targetMachine) const {
    DressingEnterZoneMgr* dressing = DressingEnterZoneMgr::instance;
    PathFindingNode* target = targetMachine.GetInteractPoint();
    PathFindingMgr* finder = dressing ? dressing->pathFindingMgr.Get() : nullptr;
    if (!finder || !target) {
        LogUtil::LogErr("VendingMachineMgr: no path finder or interact point for the machine");
        return {};
    }
    return finder->FindPath(guest.GetPosition(), *target);
}

}  // namespace game
