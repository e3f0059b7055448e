/*
 * Passes lookup and installation to one seam type, so Get and Install work on the same holder.
 */
#include "game/ui/IMainPageEffects.h"

#include "game/ui/InstalledSeam.h"
#include "game/ui/MainPageEffectsUnwired.h"

namespace game {

using Seam = InstalledSeam<IMainPageEffects, MainPageEffectsUnwired>;

IMainPageEffects& IMainPageEffects::Get() { return Seam::Get(); }
void IMainPageEffects::Install(std::shared_ptr<IMainPageEffects> effects) { Seam::Install(std::move(effects)); }

}  // namespace game
