// Receives texts that other programs send with `message send`: listens on the local socket named
// from this program's signature and queues each text as "_Scripting:" text "|". The conversation
// is the one the sender side describes (gui/bridge/message_send.h): a four-byte length, most
// significant byte first, the text, and one byte back once the text is queued.
#pragma once
#include <QLocalServer>
#include <QObject>
#include <string>

class MessageQueue;

class ScriptingServer : public QObject {
    Q_OBJECT
public:
    explicit ScriptingServer(MessageQueue& queue);

    // Starts listening. When another running program with the same signature already listens,
    // texts for that signature keep going to it, and this one is not reachable.
    void listen(const std::string& path);

private:
    void accept_sender();

    MessageQueue& queue_;
    QLocalServer server_;
};
