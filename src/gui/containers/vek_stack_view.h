// A stack view: layers of drawing views on top of each other, each as large as the stack, of
// which the program shows one at a time. The number of layers is fixed when the stack is made; a
// layer removed with its view leaves its place empty.
#pragma once
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

class VekView;

class VekStackView : public QWidget {
    Q_OBJECT
public:
    VekStackView(const std::string& id, int layers);

    int layers() const { return static_cast<int>(layers_.size()); }
    // The name of layer n, counted from 1.
    std::string layer_name(int number) const;
    // Puts the layer into its place, counted from 0; only the first layer is shown.
    void set_layer(int index, VekView* layer);

    // The shown layer, counted from 0.
    int current() const { return current_; }
    // Shows the layer of that index instead of the current one; an index with no layer changes
    // nothing.
    void select(int index);

private:
    std::string id_;
    std::vector<QPointer<VekView>> layers_;
    int current_ = 0;
};
