#include "game/ui/IMainPageQueries.h"

#include "game/ui/InstalledSeam.h"
#include "game/ui/SavedParkMainPageQueries.h"

namespace game {

using Seam = InstalledSeam<IMainPageQueries, SavedParkMainPageQueries>;

IMainPageQueries& IMainPageQueries::Get() { return Seam::Get(); }
void IMainPageQueries::Install(std::shared_ptr<IMainPageQueries> queries) { Seam::Install(std::move(queries)); }

}  // namespace game
