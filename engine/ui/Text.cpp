/*
 * Lays out, measures and paints a text. Preferred sizes, best fit and painting all go through
 * LayoutAt, which keeps a few finished layouts and builds a new one only when no key matches.
 * These are written from const methods, so a returned layout reference holds only until its slot
 * is reused.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/render/Graphics.h"
#include "engine/ui/UiPainter.h"

namespace eng {
namespace {

// Column (0 left, 1 centre, 2 right) and row (0 upper, 1 middle, 2 lower) of an alignment.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

TextLayout::Measure Text::Measurer() {
    return [](std::string_view utf8, int size) {
        RenderBackend* backend = Graphics::Backend();
        if (!backend) return RenderBackend::ApproximateTextSize(utf8, size);
        // The backend measures whole strings; pieces of words are copied into a kept one.
        static thread_local std::string words;
        words.assign(utf8);
        return backend->MeasureText(words, size);
    };
}

const TextLayout& Text::LayoutAt(int size, float maxWidth) const {
    // Being part of the key, this keeps a layout measured under another backend generation from
    // being returned.
    const unsigned measurer = Graphics::BackendGeneration();
    for (const KeptLayout& k : kept_)
        if (k.filled && k.key.size == size && k.key.maxWidth == maxWidth && k.key.fontSize == fontSize &&
            k.key.lineSpacing == lineSpacing && k.key.richText == supportRichText && k.key.measurer == measurer &&
            k.key.color == color && k.key.text == text)
            return k.layout;
    // Runs are written over a kept list: laying out a changed text builds nothing once its buffers have room.
    static thread_local std::vector<TextRun> runsKept;
    const size_t count = supportRichText ? RichText::ParseInto(text, color, size, runsKept)
                                         : RichText::PlainInto(text, color, size, runsKept);
    // Only the first `count` entries belong to this text; later ones may be left over from a
    // longer one.
    const std::span<TextRun> runs(runsKept.data(), count);
    // Unmarked runs already carry `size`, the base given to the parser, so only differing ones are
    // scaled. With fontSize 20 tried at 10, markup of 30 becomes 30 * 10 / 20 = 15.
    if (size != fontSize)  // best fit scales the sizes the markup asks for alike
        for (auto& run : runs)
            if (run.size != size) run.size = std::max(1, run.size * size / std::max(fontSize, 1));
    // Slots are overwritten in turn, oldest first, whether or not the old layout was asked for
    // recently.
    KeptLayout& slot = kept_[nextKept_];
    nextKept_ = (nextKept_ + 1) % kept_.size();
    slot.key.text.assign(text);
    slot.key.color = color;
    slot.key.fontSize = fontSize;
    slot.key.size = size;
    slot.key.maxWidth = maxWidth;
    slot.key.lineSpacing = lineSpacing;
    slot.key.richText = supportRichText;
    slot.key.measurer = measurer;
    slot.layout.Rebuild(runs, maxWidth, lineSpacing, size, Measurer());
    slot.filled = true;
    return slot.layout;
}

float Text::WrapWidth() const {
    // Zero means no wrapping to the layout, so the width is held at 1 or more; an empty rectangle
    // would otherwise switch wrapping off.
    RectTransform* rt = rectTransform();
    return horizontalOverflow == HorizontalWrapMode::Wrap && rt ? std::max(rt->rect().width, 1.0f) : 0.0f;
}

int Text::FittedFontSize() const {
    RectTransform* rt = rectTransform();
    if (!resizeTextForBestFit || !rt) return fontSize;
    Rect r = rt->rect();
    float wrap = WrapWidth();
    // Goes from large to small, so the first size that fits is the largest. The minimum is
    // returned without being tried, and text may still overflow at it.
    for (int size = resizeTextMaxSize; size > resizeTextMinSize; --size) {
        const TextLayout& layout = LayoutAt(size, wrap);
        if (layout.height() <= r.height && layout.width() <= r.width) return size;
    }
    return resizeTextMinSize;
}

const TextLayout& Text::Layout() const { return LayoutAt(FittedFontSize(), WrapWidth()); }

// Uses fontSize even with best fit on, and a width of 0 so that only real line breaks split the
// text.
float Text::preferredWidth() const { return LayoutAt(fontSize, 0).width(); }

float Text::preferredHeight() const { return LayoutAt(fontSize, WrapWidth()).height(); }

void Text::Paint(UiPainter& painter) const {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rect r = rt->rect();
    const TextLayout& layout = Layout();
    // y grows upward, so the text starts at the upper edge and moves down by half the free height
    // per row. With 100 available and a layout 40 high, the middle row starts 30 down and the
    // lower row 60.
    float top = r.y + r.height - (r.height - layout.height()) * 0.5f * static_cast<float>(Row(alignment));
    for (const auto& line : layout.lines()) {
        float lineTop = top - line.top;
        // Lines run downward, so the first one that sticks out ends the drawing. Half a unit of
        // overhang is tolerated.
        if (verticalOverflow == VerticalWrapMode::Truncate && lineTop - line.height < r.y - 0.5f) break;
        float left = r.x + (r.width - line.width) * 0.5f * static_cast<float>(Column(alignment));
        for (const auto& piece : line.pieces) {
            float h = Measurer()(" ", piece.size).y;
            // Pieces of a line share its baseline region: smaller ones sit at the bottom.
            Rect box{left + piece.x, lineTop - line.height, piece.width, h};
            painter.TextLine(transform(), piece.text, static_cast<float>(piece.size), box, piece.color);
        }
    }
}

}  // namespace eng
