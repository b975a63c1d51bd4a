// A drawing view: the content of every window and of every `view`, named by the program's
// identifier. A view with a drop zone turns files dropped on it into `message$` texts.
#pragma once
#include <QWidget>
#include <string>

class VekView : public QWidget {
    Q_OBJECT
public:
    VekView(const std::string& id, QWidget* parent);

    // Files dropped on the view are reported from now on; there is no way back.
    void accept_file_drops() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string id_;
};
