/*
 * Makes the UI known to the data layer: how a RectTransform is created, read and written, which
 * component types go by which names, and how shader assets are loaded. It has to run before data
 * that relies on these names is read.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

void RegisterUiTypes() {
    TypeRegistry::SetRectKind({[](const std::string& name, Transform* parent) {
                                   // The object is created with a RectTransform from the start,
                                   // which the unchecked cast in the reader below depends on.
                                   return GameObject::CreateWith<RectTransform>(name, parent);
                               },
                               [](Transform& transform, JsonReader& reader, const nlohmann::json& rect) {
                                   // Nothing is checked here: a plain Transform passed in would be
                                   // undefined behaviour, unlike in the writer, which tests the
                                   // type.
                                   auto& rt = static_cast<RectTransform&>(transform);
                                   if (!reader.Record(rect, rt)) return false;
                                   // Reached only after a successful read; when Record fails,
                                   // false goes back to the caller without a refresh.
                                   rt.RefreshTree();
                                   return true;
                               },
                               [](const Transform& transform, JsonWriter& writer) {
                                   // The dynamic_cast doubles as the type test: a plain Transform
                                   // gives null, and the writer returns false with nothing
                                   // written. The const is cast away because the refresh and
                                   // Reflect below need an object they can change.
                                   auto* rt = const_cast<RectTransform*>(dynamic_cast<const RectTransform*>(&transform));
                                   if (!rt) return false;
                                   // Refreshed first so a pending move through Transform is in the fields, and
                                   // again after, as Reflect marks the fields as just read and the original
                                   // would ignore its next move.
                                   rt->RefreshTree();
                                   rt->Reflect(writer);
                                   rt->RefreshTree();
                                   return true;
                               }});
    // The strings are the names that data uses, so changing one cuts off the files that still hold
    // the old name. A new component type needs a line of its own here to be found by name.
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<CanvasGroup>("CanvasGroup");
    TypeRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    TypeRegistry::Register<EventSystem>("EventSystem");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<RawImage>("RawImage");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<PointerListener>("PointerListener");
    TypeRegistry::Register<ScrollRect>("ScrollRect");
    TypeRegistry::Register<Mask>("Mask");
    TypeRegistry::Register<RectMask2D>("RectMask2D");
    TypeRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    TypeRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    TypeRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    TypeRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    TypeRegistry::Register<InputField>("InputField");
    // Keyed by file extension rather than by type name.
    Assets::RegisterKind(".shader", Shader::Load);
}

}  // namespace eng
