#pragma once
#include "engine/ui/RectTransform.h"

namespace eng {

// Runs the layout groups and size fitters of a UI tree: per axis (widths first), preferred sizes bottom-up, then
// sizes and places top-down.
class LayoutRebuilder {
public:
    // Brings the tree's layouts up to date, touching children only where their inputs changed.
    static void Rebuild(RectTransform& root);
    // Lays the tree out now whatever changed (after filling a list, before reading its sizes).
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // What an element would like to be along an axis: the largest preferred size among its enabled layout
    // elements (a layout group, a text, an image), zero when it has none.
    static float PreferredSize(const RectTransform& rt, RectTransform::Axis axis);

private:
    static void Run(RectTransform& root, bool force);
};

}  // namespace eng
