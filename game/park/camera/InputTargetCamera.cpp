/*
 * Keeps an orthographic view inside a fixed world rectangle while it is panned, zoomed or moved,
 * and reports the resulting view to the guest grid. Awake picks the camera and derives the zoom
 * sizes from the aspect; Start then caches the view's half width and half height. Pans and jumps
 * are checked against those cached half sizes, so a zoom refreshes them first, then refits the
 * position and reports last.
 */
#include "game/park/camera/InputTargetCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/core/util/LogUtil.h"
#include "game/park/scene/GuestGridOptimize.h"

namespace game {
void InputTargetCamera::Awake() {
    SceneInstance::Awake();
    mainCamera = GetComponent<eng::Camera>();
    // The camera must be chosen before InitOrzSize, which reads its aspect and sets its starting
    // size.
    if (!mainCamera) mainCamera = eng::Camera::main();
    InitOrzSize();
}

void InputTargetCamera::Start() { UpdateScreenWidthAndHeight(); }

float InputTargetCamera::Aspect() const { return mainCamera ? mainCamera->aspect() : eng::Screen::Aspect(); }

// At aspect 0.5 and times 1 this gives 750 / 0.5 / 200 = 7.5, a half width of 3.75; a narrower
// screen gets a taller view of the same width.
float InputTargetCamera::CalculateOrzSize(float times) const { return times * 750.0f / Aspect() / 200.0f; }

void InputTargetCamera::InitOrzSize() {
    maxOrzSize = CalculateOrzSize(2);
    middleOrzSize = CalculateOrzSize(1.5f);
    minOrzSize = CalculateOrzSize(1);
    playerLevelSize = CalculateOrzSize(1.35f);
    shoppingLevelSize = CalculateOrzSize(1.9f);
    foodLevelSize = CalculateOrzSize(2);
    skiLowLevelSize = CalculateOrzSize(2);
    skiHighLevelSize = CalculateOrzSize(2);
    glacierForestSize = CalculateOrzSize(1.3f);
    // Steps of 0.1 from 1 to 2: index 0 equals the minimum size, index 5 the middle one and index
    // 10 the maximum.
    for (int i = 0; i < 11; ++i) levelOrzSize[i] = CalculateOrzSize(1 + 0.1f * static_cast<float>(i));
    if (mainCamera) mainCamera->orthographicSize = middleOrzSize;
}

float InputTargetCamera::GetOrzSize() const { return mainCamera ? mainCamera->orthographicSize : 0; }

void InputTargetCamera::UpdateScreenWidthAndHeight() {
    viewPortHalfHeight = GetOrzSize();
    viewPortHalfWidth = viewPortHalfHeight * Aspect();
}

void InputTargetCamera::TellGrid() const {
    const eng::Vector3 p = transform().position();
    GuestGridOptimize::OnCameraMove(p.x, p.y, viewPortHalfWidth, viewPortHalfHeight);
}

void InputTargetCamera::MoveCamera(eng::Vector2 offset) {
    eng::Vector2 step = offset * kMoveSpeed;
    const eng::Vector3 p = transform().position();
    // With x at -14 and a half width of 3.75 the left edge is at -17.75; a 100 pixel drag left is
    // a step of -1.3, which would reach -19.05, past -18.75, so x stays put.
    if (p.x - viewPortHalfWidth + step.x < leftX) step.x = 0;
    if (p.x + viewPortHalfWidth + step.x > rightX) step.x = 0;
    if (p.y - viewPortHalfHeight + step.y < bottomY) step.y = 0;
    if (p.y + viewPortHalfHeight + step.y > topY) step.y = 0;
    transform().SetPosition({p.x + step.x, p.y + step.y, p.z});
    TellGrid();
}

float InputTargetCamera::ScaleCamera(float offset) {
    if (!mainCamera) return 0;
    // At aspect 0.5 the sizes run from 7.5 to 15, so adding 5 to 11.25 gives 15, not 16.25. The
    // caller gets the clamped size back, or 0 without a camera.
    float size = std::min(mainCamera->orthographicSize + offset, maxOrzSize);
    size = std::max(size, minOrzSize);
    mainCamera->orthographicSize = size;
    TryFixPosWhenChangeOrzSize();
    TellGrid();
    return size;
}

void InputTargetCamera::SetOrzSize(float size) {
    if (!mainCamera) return;
    mainCamera->orthographicSize = std::max(std::min(size, maxOrzSize), minOrzSize);
    TryFixPosWhenChangeOrzSize();
    TellGrid();
}

void InputTargetCamera::TryFixPosWhenChangeOrzSize() {
    // The half sizes must follow the new zoom before the edges are tested, or the fit would use
    // the old view. z becomes -10 only when an edge is corrected; otherwise it is kept.
    UpdateScreenWidthAndHeight();
    eng::Vector3 p = transform().position();
    if (leftX > p.x - viewPortHalfWidth) p = {leftX + viewPortHalfWidth, p.y, kCameraZ};
    if (rightX < p.x + viewPortHalfWidth) p = {rightX - viewPortHalfWidth, p.y, kCameraZ};
    if (topY < p.y + viewPortHalfHeight) p = {p.x, topY - viewPortHalfHeight, kCameraZ};
    if (bottomY > p.y - viewPortHalfHeight) p = {p.x, bottomY + viewPortHalfHeight, kCameraZ};
    transform().SetPosition(p);
}

eng::Vector3 InputTargetCamera::Clamp(eng::Vector3 pos, float halfWidth, float halfHeight) const {
    float x = pos.x, y = pos.y;
    if (x - halfWidth < leftX) x = leftX + halfWidth;
    if (x + halfWidth > rightX) x = rightX - halfWidth;
    if (y - halfHeight < bottomY) y = bottomY + halfHeight;
    if (y + halfHeight > topY) y = topY - halfHeight;
    return {x, y, kCameraZ};
}

void InputTargetCamera::SetPos(eng::Vector3 pos) {
    transform().SetPosition(Clamp(pos, viewPortHalfWidth, viewPortHalfHeight));
    TellGrid();
}

bool InputTargetCamera::TickIsCamera(eng::Vector3 pos) const {
    const eng::Vector3 p = transform().position();
    // The comparisons are strict, so a point exactly on the view's edge counts as outside.
    return p.x - viewPortHalfWidth < pos.x && pos.x < p.x + viewPortHalfWidth && p.y - viewPortHalfHeight < pos.y &&
           pos.y < p.y + viewPortHalfHeight;
}

bool InputTargetCamera::TickIsCamera(const eng::GameObject& target) const {
    return TickIsCamera(target.transform().position());
}

eng::Vector3 InputTargetCamera::GetCameraFinalPosByWorldPos(eng::Vector3 pos, float finalOrzSize) const {
    // Uses the half sizes of the zoom to come, not the cached ones. At aspect 0.5 and size 15 the
    // half width is 7.5, so a target x of -18 becomes -11.25.
    const float halfWidth = Aspect() * finalOrzSize;
    LogUtil::Log(std::to_string(finalOrzSize) + " " + std::to_string(finalOrzSize) + " " + std::to_string(bottomY) +
                 " ");
    const eng::Vector3 end = Clamp(pos, halfWidth, finalOrzSize);
    if (pos.x - halfWidth < leftX) LogUtil::Log("fix 设置摄像机超出左边界");
    // Clamp tests the right edge after correcting the left one, so this test starts from the
    // corrected x too; the top edge test below does the same with y.
    if (std::max(pos.x, leftX + halfWidth) + halfWidth > rightX) LogUtil::Log("fix 设置摄像机超出右边界");
    if (pos.y - finalOrzSize < bottomY) LogUtil::Log("fix 设置摄像机超出下边界");
    if (std::max(pos.y, bottomY + finalOrzSize) + finalOrzSize > topY) LogUtil::Log("fix 设置摄像机超出上边界");
    return end;
}

}  // namespace game
