// The drawing state of the application, shared by all views: it applies to the records made from
// now on, in any view.
#pragma once
#include "gui/drawing/pen_pattern.h"

struct DrawingState {
    bool outline = false;  // off: rectangles, circles, ellipses and curves are filled
    PenPattern pattern = patterns::solid_high;
    int alpha = 255;       // of the colours set from now on
};
