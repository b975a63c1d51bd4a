/*
 * Answers a language client's messages from the latest analysis of each open document. run takes
 * one message at a time from the channel, and handle sorts it: a notification may change the
 * server's state, a request goes through answer and gets one reply. An edit drops the document's
 * analysis and sets a time for the next, which publish makes when that time comes or when a
 * request needs it sooner. Stored analyses are in the client's position encoding, so initialize
 * has to settle encoding_ before the first publish.
 */
#include "language_server.h"

#include <algorithm>
#include <cctype>

#include "completion_items.h"
#include "file_uris.h"
#include "reference_text.h"

namespace {

using nlohmann::json;

// How long a document rests after a change before it is analysed: typing on does not start a
// compilation at every key.
constexpr std::chrono::milliseconds DEBOUNCE{300};

// The protocol's error codes and symbol kinds.
constexpr int METHOD_NOT_FOUND = -32601;
constexpr int INVALID_PARAMS = -32602;
constexpr int INVALID_REQUEST = -32600;
enum SymbolKind { MODULE = 2, VARIABLE = 13, FUNCTION = 12, KEY = 20, ARRAY = 18 };

json position_json(Position p) { return {{"line", p.line}, {"character", p.column}}; }
json range_json(const Range& r) { return {{"start", position_json(r.start)}, {"end", position_json(r.end)}}; }
Position position_of(const json& p) { return {p.at("line").get<int>(), p.at("character").get<int>()}; }

// Both ends count, so a cursor right behind a name still finds it: a range from column 4 to 7
// accepts 7.
bool contains(const Range& range, Position p) {
    auto before = [](Position a, Position b) { return a.line < b.line || (a.line == b.line && a.column <= b.column); };
    return before(range.start, p) && before(p, range.end);
}

bool is_word_character(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// The word of the text at a position (the name or reserved word under the cursor).
std::string word_at(const std::string& text, Position p) {
    LineIndex index(text);
    std::size_t at = index.offset_of(p);
    // Grows both ways from the cursor: offset 2 in left$(x) gives 0 to 5, which is left$. With no
    // word character on either side the word is empty.
    std::size_t start = at, end = at;
    while (start > 0 && is_word_character(text[start - 1])) --start;
    while (end < text.size() && is_word_character(text[end])) ++end;
    return text.substr(start, end - start);
}

// The definition that the name at a position leads to; null when there is no such name.
const Definition* definition_named_at(const Analysis& analysis, Position p) {
    // Both sides are in the client's units. Where two ranges touch, the reference listed first
    // wins.
    for (const Reference& reference : analysis.references) {
        if (contains(reference.range, p)) return &analysis.definitions.at(reference.definition);
    }
    return nullptr;
}

int symbol_kind(Definition::Kind kind) {
    switch (kind) {
        case Definition::SUB: return FUNCTION;
        case Definition::LABEL: return KEY;
        case Definition::LIBRARY: return MODULE;
        case Definition::ARRAY: return ARRAY;
        case Definition::VARIABLE: return VARIABLE;
    }
    // Reached only by a value outside the enumeration, which the cast in from_json would let
    // through.
    return VARIABLE;
}

json diagnostics_of(const Analysis& analysis) {
    json diagnostics = json::array();
    for (const Finding& f : analysis.findings)
        diagnostics.push_back({{"range", range_json(f.range)}, {"severity", static_cast<int>(f.severity)},
                               {"source", "vek"}, {"message", f.text}});
    return diagnostics;
}

// A request that the server cannot answer.
struct RequestError {
    // One of the protocol's codes above; handle copies it and the message into the reply's error.
    int code;
    std::string message;
};

}  // namespace

int LanguageServer::run() {
    while (!exit_requested_) {
        // The channel is given the time until the next analysis falls due. When it returns no
        // message and has not ended, the loop goes on to the waiting documents.
        auto message = channel_.next(milliseconds_to_next_analysis());
        if (message) handle(*message);
        else if (channel_.ended()) break;
        analyse_waiting_documents();
    }
    // Status 0 takes a shutdown request; an exit or the end of the input without one gives 1.
    return shutdown_requested_ ? 0 : 1;
}

void LanguageServer::handle(const json& message) {
    std::string method = message.value("method", "");
    json params = message.value("params", json::object());
    bool request = message.contains("id");
    if (!request) {
        // Nothing is sent back for a notification, and an unknown one has no effect. The last
        // content change is taken as the whole text, which holds because answer announces change
        // 1, full synchronisation.
        if (method == "exit") exit_requested_ = true;
        else if (method == "textDocument/didOpen")
            changed(params.at("textDocument").at("uri"), params.at("textDocument").at("text"));
        else if (method == "textDocument/didChange")
            changed(params.at("textDocument").at("uri"), params.at("contentChanges").back().at("text"));
        else if (method == "textDocument/didClose")
            documents_.erase(params.at("textDocument").at("uri").get<std::string>());
        return;
    }
    json reply = {{"jsonrpc", "2.0"}, {"id", message["id"]}};
    // answer reads its parameters with at, so a missing or mistyped field throws a json exception
    // and goes back to the client as INVALID_PARAMS.
    try {
        // Tested before answer sets the flag, so the shutdown request itself is still answered
        // normally and only later requests are refused.
        if (shutdown_requested_) throw RequestError{INVALID_REQUEST, "the server is shutting down"};
        reply["result"] = answer(method, params);
    } catch (const RequestError& e) {
        reply["error"] = {{"code", e.code}, {"message", e.message}};
    } catch (const json::exception& e) {
        reply["error"] = {{"code", INVALID_PARAMS}, {"message", e.what()}};
    }
    channel_.send(reply);
}

json LanguageServer::answer(const std::string& method, const json& params) {
    if (method == "initialize") {
        static const json::json_pointer offered("/capabilities/general/positionEncodings");
        // When the client offers no encodings, chosen_from gets a JSON null.
        encoding_ = PositionEncoding::chosen_from(params.contains(offered) ? params.at(offered) : json());
        // Each provider announced here needs its branch below, and another value for change would
        // need another way of reading didChange in handle.
        return {{"capabilities",
                 {{"positionEncoding", encoding_.name()},
                  {"textDocumentSync", {{"openClose", true}, {"change", 1}}},
                  {"completionProvider", json::object()},
                  {"hoverProvider", true},
                  {"definitionProvider", true},
                  {"documentSymbolProvider", true},
                  {"documentFormattingProvider", true}}},
                {"serverInfo", {{"name", "vek-language-server"}}}};
    }
    if (method == "shutdown") {
        shutdown_requested_ = true;
        return nullptr;
    }
    if (method == "textDocument/completion") {
        const Analysis* analysis = analysed(params.at("textDocument").at("uri"));
        return analysis ? completion_items(*analysis) : json::array();
    }
    if (method == "textDocument/hover") return hover(params);
    if (method == "textDocument/definition") return definition(params);
    if (method == "textDocument/documentSymbol") return document_symbols(params);
    if (method == "textDocument/formatting") return formatting(params);
    throw RequestError{METHOD_NOT_FOUND, "vek-language-server does not know " + method};
}

void LanguageServer::changed(const std::string& uri, const std::string& text) {
    Document& document = documents_[uri];
    document.text = text;
    document.path = path_of_uri(uri);
    // An empty analysis marks the document as waiting, and each change moves its time on: edits at
    // 0, 200 and 400 ms lead to one analysis at about 700 ms, unless a request asks for it
    // earlier.
    document.analysis.reset();
    document.analyse_at = Clock::now() + DEBOUNCE;
}

// Returns null for a document that is not open. A missing analysis is made at once, without
// waiting for analyse_at, so its diagnostics go out before the reply to the request. The pointer
// holds until the document changes or closes.
const Analysis* LanguageServer::analysed(const std::string& uri) {
    auto found = documents_.find(uri);
    if (found == documents_.end()) return nullptr;
    if (!found->second.analysis) publish(uri);
    return &*found->second.analysis;
}

// Blocks the server until the child process has finished. The uri must be that of an open
// document, since at throws for an unknown one.
void LanguageServer::publish(const std::string& uri) {
    Document& document = documents_.at(uri);
    document.analysis = analyse_isolated(document.text, document.path);
    // Must run once per analysis, before diagnostics_of reads the ranges and before a request
    // compares them with the client's positions.
    encoding_.to_client(document.text, *document.analysis);
    channel_.send({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", diagnostics_of(*document.analysis)}}}});
}

void LanguageServer::analyse_waiting_documents() {
    // publish fills in an entry but adds or removes none, so the iteration stays valid. The clock
    // is read anew for each document, so one that falls due during an earlier analysis can be
    // taken in the same round.
    for (auto& [uri, document] : documents_) {
        if (!document.analysis && document.analyse_at <= Clock::now()) publish(uri);
    }
}

int LanguageServer::milliseconds_to_next_analysis() const {
    std::optional<Clock::time_point> next;
    for (const auto& [uri, document] : documents_) {
        if (!document.analysis && (!next || document.analyse_at < *next)) next = document.analyse_at;
    }
    if (!next) return -1;
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now()).count();
    // An overdue time is raised to 0, since a negative result means that no document waits.
    // Fractions are cut off, so the loop may come round shortly before the document is due.
    return static_cast<int>(std::max<long long>(wait, 0));
}

json LanguageServer::hover(const json& params) {
    const std::string uri = params.at("textDocument").at("uri");
    const Analysis* analysis = analysed(uri);
    if (!analysis) return nullptr;
    Position p = position_of(params.at("position"));
    // The program's own names go first; the reference text is consulted only when no definition is
    // found here.
    if (const Definition* d = definition_named_at(*analysis, p))
        return {{"contents", {{"kind", "markdown"}, {"value", "`" + d->name + "`: " + d->detail}}}};
    const std::string& text = documents_.at(uri).text;
    // The text is searched by its own offsets, so the position is converted here, while the lookup
    // above takes it as the client sent it.
    std::string word = word_at(text, encoding_.from_client(text, LineIndex(text), p));
    if (word.empty()) return nullptr;
    auto reference = reference_for(word);
    if (!reference) return nullptr;
    return {{"contents", {{"kind", "markdown"}, {"value", *reference}}}};
}

json LanguageServer::definition(const json& params) {
    const std::string uri = params.at("textDocument").at("uri");
    const Analysis* analysis = analysed(uri);
    if (!analysis) return nullptr;
    const Definition* d = definition_named_at(*analysis, position_of(params.at("position")));
    if (!d) return nullptr;
    if (d->file.empty()) return {{"uri", uri}, {"range", range_json(d->name_range)}};
    // A library's name_range is its import in this document and means nothing in the library's own
    // file, so the jump uses a default range there.
    Range target = d->kind == Definition::LIBRARY ? Range{} : d->name_range;
    return {{"uri", uri_of_path(d->file)}, {"range", range_json(target)}};
}

json LanguageServer::document_symbols(const json& params) {
    const Analysis* analysis = analysed(params.at("textDocument").at("uri"));
    json symbols = json::array();
    if (!analysis) return symbols;
    for (const Definition& d : analysis->definitions) {
        bool listed = d.kind == Definition::SUB || d.kind == Definition::LABEL || d.kind == Definition::LIBRARY;
        // An imported subroutine's lines belong to its library's file and would point at unrelated
        // text here. A library stays in the list because its ranges are those of its import
        // statement.
        if (!listed || (d.kind != Definition::LIBRARY && !d.file.empty())) continue;
        symbols.push_back({{"name", d.name}, {"detail", d.detail}, {"kind", symbol_kind(d.kind)},
                           {"range", range_json(d.whole)}, {"selectionRange", range_json(d.name_range)}});
    }
    return symbols;
}

json LanguageServer::formatting(const json& params) {
    const std::string uri = params.at("textDocument").at("uri");
    const Analysis* analysis = analysed(uri);
    json edits = json::array();
    if (!analysis) return edits;
    const json& options = params.at("options");
    int width = options.value("tabSize", 2);
    // tabSize matters only with insertSpaces: level 2 at tabSize 4 is eight spaces, and without
    // insertSpaces it is two tabs.
    std::string step = options.value("insertSpaces", true) ? std::string(static_cast<std::size_t>(width), ' ') : "\t";
    const std::string& text = documents_.at(uri).text;
    LineIndex index(text);
    // A failed analysis has no levels, so the second bound then leaves the text as it is.
    for (int line = 0; line < index.line_count() && line < static_cast<int>(analysis->indent_levels.size()); ++line) {
        int level = analysis->indent_levels[static_cast<std::size_t>(line)];
        if (level < 0) continue;
        std::size_t start = index.offset_of({line, 0});
        std::size_t code = text.find_first_not_of(" \t", start);
        std::string wanted;
        for (int i = 0; i < level; ++i) wanted += step;
        if (text.compare(start, code - start, wanted) == 0) continue;
        // The replaced stretch holds only spaces and tabs, which are one unit each in any of the
        // encodings, so its columns need no conversion.
        edits.push_back({{"range", range_json({{line, 0}, index.at(code)})}, {"newText", wanted}});
    }
    return edits;
}
