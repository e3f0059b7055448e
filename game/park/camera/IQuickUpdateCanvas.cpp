/*
 * Keeps one process-wide canvas behind Get and Install; the slot is created on first use and is
 * never empty, because Install replaces a null with a fresh unwired default.
 */
#include "game/park/camera/IQuickUpdateCanvas.h"

#include "game/park/camera/QuickUpdateCanvasUnwired.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
std::shared_ptr<IQuickUpdateCanvas>& Current() {
    static std::shared_ptr<IQuickUpdateCanvas> canvas = std::make_shared<QuickUpdateCanvasUnwired>();
    return canvas;
}

}  // namespace

IQuickUpdateCanvas& IQuickUpdateCanvas::Get() { return *Current(); }

void IQuickUpdateCanvas::Install(std::shared_ptr<IQuickUpdateCanvas> canvas) {
    Current() = canvas ? std::move(canvas) : std::make_shared<QuickUpdateCanvasUnwired>();
}

}  // namespace game
