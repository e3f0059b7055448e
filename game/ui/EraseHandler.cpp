/*
 * Turns presses, drags and lifts into transparent discs on a writable copy of the image's texture
 * and decides when enough is gone. A screen point becomes a local point, then a pixel; a disc is
 * cleared there, its rim is roughened, the pixels go back to the image and the erased share is
 * checked again. The touch count and the erased share are separate ways into Finish. Awake has to
 * find the image before Init can copy its texture.
 */
#include "game/ui/EraseHandler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

void EraseHandler::Awake() {
    eraseImage = GetComponent<eng::RawImage>();
    mainCamera = eng::Camera::main();
}

void EraseHandler::Init(int touchTime, float erasePercent, Action complete_) {
    targetTouchTime = touchTime;
    finishPercent = erasePercent;
    complete = std::move(complete_);
    isFinish = false;
    eraseLength = 0;
    curTouchTime = 0;
    // Without a texture the share stays at zero and nothing is erased, but touches are still
    // counted, so enough of them can finish the image.
    if (!eraseImage || !eraseImage->texture) {
        eng::Log::Error("scratch-off: no image to erase on " + gameObject().name());
        eraseTexture = nullptr;
        textureLength = 0;
        return;
    }
    eraseTexture = eng::WritableTexture::CopyOf(*eraseImage->texture);
    textureWidth = eraseTexture->width();
    textureHeight = eraseTexture->height();
    eng::Log::Info(std::to_string(textureWidth) + " - " + std::to_string(textureHeight));
    eraseImage->SetPixels(*eraseTexture);
    textureLength = static_cast<float>(textureWidth) * static_cast<float>(textureHeight);
}

void EraseHandler::Complete() { Finish(); }

// Finishing happens once: later erases and lifts find it finished and change nothing.
void EraseHandler::Finish() {
    if (isFinish) return;
    // Set before the callback, so a Complete called from inside it returns at once.
    isFinish = true;
    if (complete) complete();
}

void EraseHandler::OnPointerDown(eng::PointerEventData& data) {
    if (isFinish) return;
    ++curTouchTime;
    tempLastPoint = data.position;
    EraseAtScreen(data.position);
}

void EraseHandler::OnDrag(eng::PointerEventData& data) {
    if (isFinish) return;
    const eng::Vector2 d = data.position - tempLastPoint;
    // Squared lengths avoid a root: with drawOffset 10, a move of (6, 7) gives 85 < 100 and is
    // skipped. tempLastPoint then stays put, so slow small moves add up until they pass.
    if (d.x * d.x + d.y * d.y < drawOffset * drawOffset) return;
    EraseAtScreen(data.position);
    tempLastPoint = data.position;
}

void EraseHandler::OnPointerUp(eng::PointerEventData& data) {
    if (isFinish) return;
    EraseAtScreen(data.position);
    // The count went up at the press, so this lift is included. If the erase above already
    // finished the image, Finish changes nothing.
    if (curTouchTime >= targetTouchTime) Finish();
}

void EraseHandler::EraseAtScreen(eng::Vector2 screen) {
    auto* rect = dynamic_cast<eng::RectTransform*>(&transform());
    eng::Vector2 local;
    if (!rect || !eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, mainCamera, local))
        return;
    EraseAtLocal(local);
}

void EraseHandler::EraseAtLocal(eng::Vector2 local) {
    if (!eraseTexture) return;
    // Shifts the origin from the centre to a corner: at width 200, local x -100 becomes 0 and 99
    // becomes 199, while 100 becomes 200 and is rejected below.
    const int px = static_cast<int>(local.x) + textureWidth / 2;
    const int py = static_cast<int>(local.y) + textureHeight / 2;
    if (px < 0 || py < 0 || px >= textureWidth || py >= textureHeight) return;
    EraseDisc(px, py, brushRadius);
    RoughEdge(px, py);
    if (eraseImage) eraseImage->SetPixels(*eraseTexture);
    RefreshPercent();
}

void EraseHandler::EraseDisc(int cx, int cy, int r) {
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j) {
            const int x = cx + i, y = cy + j;
            if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight || i * i + j * j > r * r) continue;
            // Overlapping discs must count a pixel once. Pixels that were transparent from the
            // start are never counted, though textureLength includes them.
            if (eraseTexture->GetAlpha(x, y) == 0) continue;
            eraseTexture->SetAlpha(x, y, 0);
            eraseLength += 1;
        }
}

void EraseHandler::RoughEdge(int cx, int cy) {
    // With radii 50 and 10 the ring lies strictly between 45 and 55 pixels from the centre.
    // Nibbles of radius 3 go through EraseDisc, so they count towards the share too.
    const int e = brushRadius + brushRadius2 / 2;
    const int inner = brushRadius - brushRadius2 / 2;
    for (int i = -e; i <= e; ++i)
        for (int j = -e; j <= e; ++j) {
            const int x = cx + i, y = cy + j;
            if (x < 0 || y < 0 || x >= textureWidth || y >= textureHeight) continue;
            if (eng::Random::Value() >= odd) continue;
            const int d2 = i * i + j * j;
            if (inner * inner < d2 && d2 < e * e) EraseDisc(x, y, 3);
        }
}

void EraseHandler::RefreshPercent() {
    if (isFinish || textureLength <= 0) return;
    // Rounds to whole percents: with a target of 0.9, 89.6 % erased becomes 0.9 and finishes,
    // while 89.4 % becomes 0.89 and does not.
    const float percent = std::round(eraseLength / textureLength * 100) / 100;
    if (finishPercent > percent) return;
    Finish();
    // Raised after the completion callback, and only on this way; finishing by touches or by
    // Complete does not raise it.
    eraseFinishEvent.Invoke();
}

}  // namespace game
