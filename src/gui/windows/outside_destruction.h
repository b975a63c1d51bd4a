// Notices a program's window whose native window another X client destroyed (XDestroyWindow, as
// a tool that "closes" a window by force does). Nothing of the program's window is lost with it:
// the window comes back as it was, and the program is told as if the user had clicked its close
// box, so that it decides, as it does then, whether the window closes.
#pragma once
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <vector>

class VekWindow;

class OutsideDestruction : public QAbstractNativeEventFilter {
public:
    explicit OutsideDestruction(const std::vector<QPointer<VekWindow>>& windows) : windows_(windows) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    const std::vector<QPointer<VekWindow>>& windows_;
};
