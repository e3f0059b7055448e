#pragma once
#include <array>
#include <string>

#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextLayout.h"

namespace eng {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// Text in a UI rectangle: size (UI units), colour, alignment, wrapping at the rectangle's width, line spacing,
// markup (<color=#rrggbb[aa]>, <size=n>, nested) and real line breaks. Best fit picks the largest size between
// the limits at which the text fits the rectangle. Measured and drawn with WenQuanYi Micro Hei through the drawing
// backend; without one (or without the font) sizes come from a fixed-advance estimate.
class Text : public Graphic, public ILayoutElement {
public:
    std::string text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void SetText(std::string value) { text = std::move(value); }
    // Size of the whole text without wrapping, and height when wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // The size best fit settles on (fontSize when it is off).
    int FittedFontSize() const;
    // The lines as drawn now (kept by the text until its next layout at another size or width).
    const TextLayout& Layout() const;

    void Paint(UiPainter& painter) const override;
    // Text size in pixels through the drawing backend, or the estimate when there is none.
    static TextLayout::Measure Measurer();

    template <class V>
    void Reflect(V& v) {
        v("text", text);
        ReflectGraphic(v);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("horizontalOverflow", horizontalOverflow);
        v("verticalOverflow", verticalOverflow);
        v("lineSpacing", lineSpacing);
        v("supportRichText", supportRichText);
        v("resizeTextForBestFit", resizeTextForBestFit);
        v("resizeTextMinSize", resizeTextMinSize);
        v("resizeTextMaxSize", resizeTextMaxSize);
    }

private:
    // Everything a layout depends on; the same inputs give the same lines.
    struct LayoutKey {
        std::string text;
        Color color;
        int fontSize = 0;
        int size = 0;
        float maxWidth = 0;
        float lineSpacing = 0;
        bool richText = false;
        unsigned measurer = 0;  // the backend that measured
        bool operator==(const LayoutKey&) const = default;
    };
    struct KeptLayout {
        LayoutKey key;
        TextLayout layout;
        bool filled = false;
    };

    // Kept for the last few sizes and widths asked for (the preferred width, the wrapped height, the drawn
    // size), so markup is parsed and text measured again only after the text, its size or its width changed.
    const TextLayout& LayoutAt(int size, float maxWidth) const;
    float WrapWidth() const;

    mutable std::array<KeptLayout, 3> kept_;
    mutable size_t nextKept_ = 0;
};

}  // namespace eng
