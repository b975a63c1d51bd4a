// A list, tree or column box takes the mouse's clicks for itself, so the drawing view it lies in
// would never see them. The view is shown each press and release on such a box too, at its place
// in the view's coordinates, so that its `mouse message$` tells which button is down where: the
// way a program opens a popup menu over a box when the user presses the right button on it.
#pragma once

class QAbstractScrollArea;
class VekView;

void show_box_clicks_to(QAbstractScrollArea* box, VekView* view);
