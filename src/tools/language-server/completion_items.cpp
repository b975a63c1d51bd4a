/*
 * Builds the completion list in three runs: the reserved words, the GUI statement forms, then the
 * definitions of the analysis passed in. Words and forms are compiled in from included tables, so
 * only the last run differs between documents. A form is shown as written and inserted as a
 * snippet made from it.
 */
#include "completion_items.h"

#include <cctype>
#include <set>


namespace {

// The protocol's completion item kinds and insert text format.
enum ItemKind { FUNCTION = 3, VARIABLE = 6, KEYWORD = 14, SNIPPET = 15, REFERENCE = 18 };
constexpr int SNIPPET_FORMAT = 2;

// The forms of the GUI statements, from their table.
constexpr const char* gui_statement_forms[] = {
#define VEK_GUI_STATEMENT(number, kind, printable, form, wrapper, check, bridge, operation, call, mode) form,
#include "gui/api/gui_statements.def"
#undef VEK_GUI_STATEMENT
};

// A form (draw text a1, a2, a3$, a4$) as a snippet whose placeholders are its arguments.
std::string snippet_of(const std::string& form) {
    std::string snippet;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // An argument is an a with a digit after it and no letter or digit before it: a1 counts,
        // the a1 inside data1 does not.
        bool argument = form[i] == 'a' && i + 1 < form.size() && std::isdigit(static_cast<unsigned char>(form[i + 1])) &&
                        (i == 0 || !std::isalnum(static_cast<unsigned char>(form[i - 1])));
        if (!argument) {
            snippet += form[i] == '$' ? "\\$" : std::string(1, form[i]);
            continue;
        }
        std::size_t end = i + 1;
        while (end < form.size() && std::isdigit(static_cast<unsigned char>(form[end]))) ++end;
        std::string number = form.substr(i + 1, end - i - 1);
        bool text = end < form.size() && form[end] == '$';
        // a3$ becomes ${3:a3\$}. A bare $ would start another placeholder, so it is escaped here
        // as in the plain text above.
        snippet += "${" + number + ":a" + number + (text ? "\\$" : "") + "}";
        // The loop's ++i follows, so i stops on the last character used: the $ if there is one,
        // else the last digit.
        i = text ? end : end - 1;
    }
    return snippet;
}

nlohmann::json item(const std::string& label, int kind, const std::string& detail) {
    return {{"label", label}, {"kind", kind}, {"detail", detail}};
}

}  // namespace

const std::vector<std::string>& reserved_words() {
    static const std::vector<std::string> words = {
#include "reserved_words.inc"
    };
    return words;
}

nlohmann::json completion_items(const Analysis& analysis) {
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& word : reserved_words()) items.push_back(item(word, KEYWORD, "reserved word"));
    std::set<std::string> forms;
    for (const char* form : gui_statement_forms) {
        // The set compares the text, so a form that occurs twice in the table is offered once.
        if (!forms.insert(form).second) continue;
        nlohmann::json snippet = item(form, SNIPPET, "GUI statement");
        snippet["insertText"] = snippet_of(form);
        snippet["insertTextFormat"] = SNIPPET_FORMAT;
        items.push_back(snippet);
    }
    for (const Definition& definition : analysis.definitions) {
        // Arrays are offered as variables; labels and libraries share the REFERENCE kind.
        int kind = definition.kind == Definition::SUB ? FUNCTION
                 : definition.kind == Definition::VARIABLE || definition.kind == Definition::ARRAY ? VARIABLE
                 : REFERENCE;
        items.push_back(item(definition.name, kind, definition.detail));
    }
    return items;
}
