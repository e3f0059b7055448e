#pragma once
#include <memory>

#include "game/features/orders/collections/IllustratedBookDTO.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The illustrated book's collection statistics (sculptures, guest kinds, materials), kept up to date by the
// events of the three collections, and the count of the book's openings.
class IllustratedBookDataHandler {
public:
    static IllustratedBookDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    void UpdateSnowSculptureStatisticalDTO();
    void UpdateGuestStatisticalDTO();
    void UpdateMaterialStatisticalDTO();
    void UpdateIllustratedBookDTO();
    void OnGetSnowSculpture(int) { UpdateSnowSculptureStatisticalDTO(); }
    void OnGuestUnlock(int) { UpdateGuestStatisticalDTO(); }
    void OnUnlockMaterialEvent(int) { UpdateMaterialStatisticalDTO(); }

    std::shared_ptr<IllustratedBookDTO> GetIllustratedBookDTO() const { return _illustratedBookDto; }
    std::shared_ptr<SnowSculptureStatisticalDTO> GetSnowSculptureStatisticalDTO() const {
        return _snowSculptureStatisticalDto;
    }
    std::shared_ptr<GuestStatisticalDTO> GetGuestStatisticalDTO() const { return _guestStatisticalDto; }
    std::shared_ptr<MaterialStatisticalDTO> GetMaterialStatisticalDTO() const { return _materialStatisticalDto; }
    int GetOpenIllustratedBookWindowTimes() const;
    // In memory; the file gets it with the next save.
    void AddOpenIllustratedBookWindowOneTime();

    // A share as a whole percentage, halves away from zero; 0 when the total is 0.
    static int Percent(int cur, int total);

private:
    std::shared_ptr<IllustratedBookDTO> _illustratedBookDto;
    std::shared_ptr<SnowSculptureStatisticalDTO> _snowSculptureStatisticalDto;
    std::shared_ptr<GuestStatisticalDTO> _guestStatisticalDto;
    std::shared_ptr<MaterialStatisticalDTO> _materialStatisticalDto;
    std::shared_ptr<GamePlayStorageModel> _storage;
};

}  // namespace game
