/*
 * Routes access to the main page's queries through one shared seam, which gives inert answers
 * until an implementation is installed.
 */
#include "game/ui/IMainPageQueries.h"

#include "game/ui/InstalledSeam.h"
#include "game/ui/InertMainPageQueries.h"

namespace game {

using Seam = InstalledSeam<IMainPageQueries, InertMainPageQueries>;

IMainPageQueries& IMainPageQueries::Get() { return Seam::Get(); }
void IMainPageQueries::Install(std::shared_ptr<IMainPageQueries> queries) { Seam::Install(std::move(queries)); }

}  // namespace game
