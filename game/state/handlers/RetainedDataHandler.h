#pragma once
#include "game/state/handlers/IDataHandler.h"
#include "game/state/records/RetainedStorageModel.h"

namespace game {

// The date of the first start; reports once per day that the player came back on day 2 to day 7.
class RetainedDataHandler : public IDataHandler {
public:
    RetainedStorageModel retainedStorageModel;

    static RetainedDataHandler& Instance();

    void Init() override {
        LoadLocalData();
        CheckUserRetained();
    }
    void LoadLocalData() override;
    void SaveLocalData() override;
    void CheckUserRetained();
};

}  // namespace game
