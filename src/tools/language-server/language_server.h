// The language server: documents kept as the client edits them, each analysed a moment after its
// last change, and the requests answered from the latest analysis.
#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "analysis.h"
#include "message_channel.h"
#include "position_encoding.h"

class LanguageServer {
public:
    explicit LanguageServer(MessageChannel& channel) : channel_(channel) {}
    // Serves until the client says exit or the input ends; returns the exit status.
    int run();

private:
    using Clock = std::chrono::steady_clock;
    struct Document {
        std::string text;
        std::string path;
        // Of the text as it is now, its columns counted as the client counts them; none while a
        // change waits.
        std::optional<Analysis> analysis;
        Clock::time_point analyse_at;      // when a waiting change is analysed
    };

    void handle(const nlohmann::json& message);
    nlohmann::json answer(const std::string& method, const nlohmann::json& params);
    void changed(const std::string& uri, const std::string& text);
    // The document's analysis, made now when a change is still waiting; null for an unknown uri.
    const Analysis* analysed(const std::string& uri);
    void publish(const std::string& uri);
    void analyse_waiting_documents();
    int milliseconds_to_next_analysis() const;

    nlohmann::json hover(const nlohmann::json& params);
    nlohmann::json definition(const nlohmann::json& params);
    nlohmann::json document_symbols(const nlohmann::json& params);
    nlohmann::json formatting(const nlohmann::json& params);

    MessageChannel& channel_;
    PositionEncoding encoding_;
    std::map<std::string, Document> documents_;
    bool shutdown_requested_ = false;
    bool exit_requested_ = false;
};
