#include "gui/app/scripting_server.h"

#include <QLocalSocket>
#include <cstdio>

#include "gui/app/message_queue.h"

namespace {

constexpr qsizetype header_size = 4;
// Connecting to a local socket succeeds or fails at once; the limit only guards against a receiver
// that hangs.
constexpr int probe_timeout_ms = 1000;

// A socket file whose program has ended refuses connections; one that a running program listens on
// accepts them.
bool someone_listens(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    return probe.waitForConnected(probe_timeout_ms);
}

}  // namespace

ScriptingServer::ScriptingServer(MessageQueue& queue) : queue_(queue) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &ScriptingServer::accept_sender);
}

void ScriptingServer::listen(const std::string& path) {
    QString name = QString::fromStdString(path);
    if (server_.listen(name)) return;
    if (server_.serverError() == QAbstractSocket::AddressInUseError) {
        if (someone_listens(name)) return;
        // Left behind by a program that did not end normally.
        QLocalServer::removeServer(name);
        if (server_.listen(name)) return;
    }
    std::fprintf(stderr, "---Warning: other programs can not send texts to this one: %s\n",
                 qPrintable(server_.errorString()));
}

void ScriptingServer::accept_sender() {
    while (QLocalSocket* sender = server_.nextPendingConnection()) {
        connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
        connect(sender, &QLocalSocket::readyRead, this, [this, sender] {
            if (sender->bytesAvailable() < header_size) return;
            QByteArray header = sender->peek(header_size);
            quint32 length = 0;
            for (char byte : header) length = length << 8 | static_cast<unsigned char>(byte);
            if (sender->bytesAvailable() < header_size + static_cast<qint64>(length)) return;
            sender->skip(header_size);
            QByteArray text = sender->read(length);
            queue_.add_application_text("_Scripting:" + text.toStdString() + "|");
            sender->write("", 1);
            sender->disconnectFromServer();
        });
    }
}
