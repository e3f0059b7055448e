#pragma once
#include <memory>

#include "game/features/orders/collections/GuestStatisticalDTO.h"
#include "game/features/orders/collections/MaterialStatisticalDTO.h"
#include "game/features/orders/collections/SnowSculptureStatisticalDTO.h"

namespace game {

// The book's three statistics records, refreshed in place by the handler.
class IllustratedBookDTO {
public:
    std::shared_ptr<SnowSculptureStatisticalDTO> snowSculptureStatisticalDto;
    std::shared_ptr<GuestStatisticalDTO> guestStatisticalDto;
    std::shared_ptr<MaterialStatisticalDTO> materialStatisticalDto;
};

}  // namespace game
