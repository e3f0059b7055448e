#include "game/park/framework/CommonObjLineUpMgr.h"

#include <algorithm>

#include "game/core/util/LogUtil.h"

namespace game {

void CommonObjLineUpMgr::Init(std::vector<eng::Vector3> pos, std::string tag) {
    lineUpPos = std::move(pos);
    behaviourTag = std::move(tag);
    lineUpPosReverse.assign(lineUpPos.rbegin(), lineUpPos.rend());
    LineUpObjList.clear();
    // Room for a full line from the start, so a line reaching a length it never had makes nothing.
    LineUpObjList.reserve(lineUpPos.size());
    _keptWalkers.reserve(lineUpPos.size());
    _keptPath.pointList.reserve(lineUpPos.size());
}

PathData CommonObjLineUpMgr::TakeKeptPath() {
    // The kept path is taken while in use: a line changed again from inside a walk works on a path of its own.
    PathData path = std::move(_keptPath);
    path.tag = behaviourTag;
    return path;
}

bool CommonObjLineUpMgr::TryReceivePeople(ILineUp* lineUpPeople) {
    if (!lineUpPeople || IsFull()) return false;
    const size_t slot = LineUpObjList.size();
    PathData path = TakeKeptPath();
    path.pointList.assign(lineUpPosReverse.begin(),
                          lineUpPosReverse.begin() + static_cast<long>(lineUpPos.size() - slot));
    LineUpObjList.push_back(lineUpPeople);
    lineUpPeople->LineUpMoveToPos(path, nullptr);
    _keptPath = std::move(path);
    return true;
}

void CommonObjLineUpMgr::MoveUp(size_t from) {
    // The kept list is taken while in use: a line moved up again from inside a walk works on a list of its own.
    std::vector<ILineUp*> walkers = std::move(_keptWalkers);
    walkers.assign(LineUpObjList.begin(), LineUpObjList.end());
    PathData path = TakeKeptPath();
    for (size_t i = from; i < walkers.size(); ++i) {
        path.pointList.assign({lineUpPos[i + 1], lineUpPos[i]});
        walkers[i]->LineUpMoveToPos(path, nullptr);
    }
    _keptWalkers = std::move(walkers);
    _keptPath = std::move(path);
}

ILineUp* CommonObjLineUpMgr::TryReleaseOnePeople() {
    if (LineUpObjList.empty()) return nullptr;
    ILineUp* head = LineUpObjList.front();
    LineUpObjList.erase(LineUpObjList.begin());
    MoveUp(0);
    return head;
}

std::optional<std::array<ILineUp*, 2>> CommonObjLineUpMgr::TryReleaseTwoPeople() {
    if (LineUpObjList.empty()) return std::nullopt;
    if (LineUpObjList.size() == 1) return std::array<ILineUp*, 2>{TryReleaseOnePeople(), nullptr};
    std::array<ILineUp*, 2> released{LineUpObjList[0], LineUpObjList[1]};
    LineUpObjList.erase(LineUpObjList.begin(), LineUpObjList.begin() + 2);
    MoveUp(0);
    return released;
}

bool CommonObjLineUpMgr::DropPeople(ILineUp* lineUpPeople) {
    auto it = std::find(LineUpObjList.begin(), LineUpObjList.end(), lineUpPeople);
    if (it == LineUpObjList.end()) return false;
    const auto index = static_cast<size_t>(it - LineUpObjList.begin());
    LineUpObjList.erase(it);
    MoveUp(index);
    return true;
}

eng::Vector3 CommonObjLineUpMgr::GetCurFirstLineUpPos() const {
    if (IsFull()) {
        LogUtil::LogErr("GetCurFirstLineUpPos, but no lineUpPos");
        return lineUpPos.empty() ? eng::Vector3{} : lineUpPos.back();
    }
    return lineUpPos[LineUpObjList.size()];
}

ILineUp* CommonObjLineUpMgr::FindByGuest(const Guest* guest) const {
    for (ILineUp* walker : LineUpObjList)
        if (walker->GetGuest() == guest) return walker;
    return nullptr;
}

void CommonObjLineUpMgr::RemoveObj(ILineUp* obj) { std::erase(LineUpObjList, obj); }

}  // namespace game
