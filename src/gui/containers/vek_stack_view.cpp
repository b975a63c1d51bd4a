/*
 * Holds a fixed row of layer slots and keeps at most one layer visible. set_layer fills a slot and
 * shows the layer only if its index is the current one; select moves the visibility to another
 * slot. Slots are guarded pointers, so a destroyed layer reads as null.
 */
#include "gui/containers/vek_stack_view.h"

#include <algorithm>

#include "gui/app/identifiers.h"
#include "gui/windows/resize_follower.h"
#include "gui/windows/resizing_mode.h"
#include "gui/windows/vek_view.h"

// A negative count is taken as 0.
VekStackView::VekStackView(const std::string& id, int layers) : id_(id), layers_(static_cast<size_t>(std::max(layers, 0))) {
    set_identifier(this, id);
}

std::string VekStackView::layer_name(int number) const { return id_ + std::to_string(number); }

// The index is not checked here: it must lie between 0 and layers() - 1.
void VekStackView::set_layer(int index, VekView* layer) {
    layers_[static_cast<size_t>(index)] = layer;
    layer->setParent(this);
    layer->setGeometry(rect());
    ResizeFollower::attach(layer, resizing::follow_all);
    layer->setVisible(index == current_);
}

void VekStackView::select(int index) {
    // In a stack with no layers every index returns here, 0 because it equals current_, so the
    // empty vector is not indexed below.
    if (index == current_ || index < 0 || index >= layers()) return;
    update();
    if (VekView* shown = layers_[static_cast<size_t>(current_)]) shown->hide();
    current_ = index;
    if (VekView* chosen = layers_[static_cast<size_t>(current_)]) chosen->show();
}
