#include "gui/windows/vek_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPalette>
#include <QUrl>

#include "gui/app/identifiers.h"
#include "gui/app/window_texts.h"
#include "gui/windows/vek_window.h"

namespace {

// The original platform's view colour, which programs lay out their drawings against.
const QColor view_colour(216, 216, 216);

bool has_local_files(const QMimeData* data) {
    if (!data->hasUrls()) return false;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return true;
    return false;
}

}  // namespace

VekView::VekView(const std::string& id, QWidget* parent) : QWidget(parent), id_(id) {
    set_identifier(this, id);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, view_colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void VekView::dragEnterEvent(QDragEnterEvent* event) {
    if (has_local_files(event->mimeData())) event->acceptProposedAction();
}

void VekView::dropEvent(QDropEvent* event) {
    auto* owner = qobject_cast<VekWindow*>(window());
    if (!owner || !has_local_files(event->mimeData())) return;
    std::string drop;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) drop += id_ + ":_Dropped:" + url.toLocalFile().toStdString() + "|";
    owner->texts().set_drop(drop);
    event->acceptProposedAction();
}
