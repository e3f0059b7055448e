/*
 * Casts a screen point through the canvas's camera into the world, walks the canvas's graphics and
 * appends a result for those it hits. The walk supplies the clip and the blocking state; the
 * callback adds the graphic's own hit test and the key of its sorting canvas. Results are appended
 * without clearing the list, so several canvases can share one.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiTraversal.h"

namespace eng {
namespace {

// Place of the canvas in the object list, or the length of the list when it is not found there.
int SceneIndexOf(const Canvas& canvas) {
    int index = 0;
    for (Canvas* c : GameObject::ObjectsOfType<Canvas>()) {
        if (c == &canvas) return index;
        ++index;
    }
    return index;
}

}  // namespace

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& out) const {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->enabled() || !isActiveAndEnabled()) return;
    Camera* camera = canvas->camera();
    if (!camera) return;
    OrthographicView view = camera->View();
    Vector3 world = view.ScreenToWorld({screenPoint.x, screenPoint.y, 0});
    int depth = 0;
    const Canvas* lastCanvas = nullptr;
    DrawKey key;
    int canvasIndex = 0;
    // Siblings share their canvas: it is looked up again only when the parent changes or a graphic has its own.
    const GameObject* memoParent = nullptr;
    const Canvas* memoSorting = nullptr;
    // A graphic with its own canvas bypasses the memo and leaves it intact for its siblings.
    // Testing memoSorting covers the first call, when a null parent would already equal
    // memoParent.
    auto SortingCanvasOf = [&](const GameObject& go) -> const Canvas& {
        if (UiParts::Of(go).canvas) return Canvas::Of(go)->sortingCanvas();
        if (!memoSorting || go.parent() != memoParent) {
            memoParent = go.parent();
            memoSorting = &Canvas::Of(go)->sortingCanvas();
        }
        return *memoSorting;
    };
    UiTraversal::Walk(*canvas, UiTraversal::Purpose::Raycast, view,
                      [&](const Graphic& graphic, const UiTraversal::State& state) {
                          // Counted before the rejections, so the depth is the graphic's place in
                          // the whole walk, not among the hits.
                          int myDepth = depth++;
                          if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint))) return;
                          Vector3 local = graphic.transform().InverseTransformPoint(world);
                          if (!graphic.IsHit(local.xy())) return;
                          const Canvas& sorting = SortingCanvasOf(graphic.gameObject());
                          if (&sorting != lastCanvas) {
                              lastCanvas = &sorting;
                              key = sorting.Key();
                              canvasIndex = SceneIndexOf(sorting);
                          }
                          Vector3 at = graphic.transform().TransformPoint({local.x, local.y, 0});
                          out.push_back({Ref<GameObject>(&graphic.gameObject()), &graphic, key, canvasIndex, myDepth,
                                         screenPoint, at});
                      });
}

}  // namespace eng
