#pragma once
#include <functional>
#include <string>

namespace game {

// The arguments of one open request, T being the type of the window template's main component.
template <class T>
struct ShowWindowData {
    std::string key;
    std::function<void(T*)> showComplete;
    std::function<void(T*)> inAnimComplete;
    bool shouldWaitingOccupyOver = false;
    bool isShowInLayer2 = false;
    bool isAddWindowCount = true;
};

}  // namespace game
