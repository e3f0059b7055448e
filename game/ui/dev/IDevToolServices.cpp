#include "game/ui/dev/IDevToolServices.h"

#include "game/ui/InstalledSeam.h"
#include "game/ui/dev/NoDevToolServices.h"

namespace game {

using Seam = InstalledSeam<IDevToolServices, NoDevToolServices>;

IDevToolServices& IDevToolServices::Get() {
    return Seam::Get();
}
void IDevToolServices::Install(std::shared_ptr<IDevToolServices> services) {
    Seam::Install(std::move(services));
}

}  // namespace game
