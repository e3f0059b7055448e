#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "game/park/framework/ILineUp.h"

namespace game {

// A fixed row of standing slots: slot 0 is the head, the last slot the tail. It keeps the order of the waiting
// guests and tells each where to walk; it moves nobody on its own.
class CommonObjLineUpMgr {
public:
    std::vector<eng::Vector3> lineUpPos;
    std::vector<eng::Vector3> lineUpPosReverse;
    std::vector<ILineUp*> LineUpObjList;
    std::string behaviourTag;

    void Init(std::vector<eng::Vector3> pos, std::string tag);
    bool IsFull() const { return LineUpObjList.size() >= lineUpPos.size(); }
    // The newcomer walks in from the tail to its own slot; false, with nothing changed, when full.
    bool TryReceivePeople(ILineUp* lineUpPeople);
    // The head, everybody moving up one slot; null when empty.
    ILineUp* TryReleaseOnePeople();
    // The two front guests; (guest, null) with one in line; nothing when empty.
    std::optional<std::array<ILineUp*, 2>> TryReleaseTwoPeople();
    // Takes a guest out wherever it stands; those behind it move up one slot. False when it is not in line.
    bool DropPeople(ILineUp* lineUpPeople);
    // The walker of a guest; null when it is not in line.
    ILineUp* FindByGuest(const Guest* guest) const;
    int GetLinUpPeopleNum() const { return static_cast<int>(LineUpObjList.size()); }
    int GetMaxLineUpPeopleNum() const { return static_cast<int>(lineUpPos.size()); }
    eng::Vector3 GetLineUpPosByIndex(int index) const { return lineUpPos.at(static_cast<size_t>(index)); }
    eng::Vector3 GetFirstPointPos() const { return GetLineUpPosByIndex(0); }
    ILineUp* GetFirstObj() const { return LineUpObjList.empty() ? nullptr : LineUpObjList.front(); }
    ILineUp* GetLastObj() const { return LineUpObjList.empty() ? nullptr : LineUpObjList.back(); }
    const std::vector<ILineUp*>& GetAllObj() const { return LineUpObjList; }
    // The first free slot; the tail, with an error line, when the queue is full.
    eng::Vector3 GetCurFirstLineUpPos() const;
    void AddObj(ILineUp* obj) { LineUpObjList.push_back(obj); }
    void RemoveObj(ILineUp* obj);

private:
    // Everybody from index `from` on walks from the slot behind its own (through it, for a two-slot move) to it.
    void MoveUp(size_t from);
    PathData TakeKeptPath();

    // Reused by every move up (guests move up a line all the time).
    std::vector<ILineUp*> _keptWalkers;
    PathData _keptPath;
};

}  // namespace game
