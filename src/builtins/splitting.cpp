// Splitting a string into fields: into a string array (token, split) or off the front of a string
// variable (token$, split$). token drops empty fields, split keeps them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "builtins/result.h"
#include "builtins/string_commands.h"
#include "engine/arrays.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/library.h"

namespace {

// The delimiters when the program names none.
constexpr std::string_view DEFAULT_DELIMITERS = " \t";

class DelimiterSet {
public:
    explicit DelimiterSet(std::string_view delimiters) {
        for (char c : delimiters) member[static_cast<unsigned char>(c)] = true;
    }
    bool operator()(char c) const { return member[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> member{};
};

// The delimiters given as the command's last argument, if it has one.
std::string_view pop_delimiters(bool given) { return given ? std::string_view(pop(stSTRING)->text) : DEFAULT_DELIMITERS; }

// Calls field(begin, end) for every field of text, in order.
template <typename Field>
void for_each_field(std::string_view text, const DelimiterSet& delimiter, bool keep_empty, Field field) {
    if (text.empty()) return;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !delimiter(text[i])) continue;
        if (keep_empty || i > start) field(start, i);
        start = i + 1;
    }
}

// The string array that a reference names, or nullptr after reporting why there is none to fill.
Array* array_to_fill(const std::string& name) {
    Symbol* symbol = get_sym(name, SYM_ARRAY, SEARCH);
    if (!symbol || !symbol->array) {
        error(ERROR, format("array '%s()' is not defined", strip(name).c_str()));
        return nullptr;
    }
    Array* array = symbol->array;
    if (array->dimensions == 0) {
        error(ERROR, format("array parameter '%s()' has not been supplied", strip(name).c_str()));
        return nullptr;
    }
    if (array->dimensions > 1) {
        error(ERROR, "only one dimensional arrays allowed");
        return nullptr;
    }
    return array;
}

// token$: skips leading delimiters, takes the field, and leaves the variable at the next field.
void take_token(std::string& variable, const DelimiterSet& delimiter, std::string& field) {
    size_t begin = 0;
    while (begin < variable.size() && delimiter(variable[begin])) ++begin;
    size_t end = begin;
    while (end < variable.size() && !delimiter(variable[end])) ++end;
    field.assign(variable, begin, end - begin);
    size_t rest = end;
    while (rest < variable.size() && delimiter(variable[rest])) ++rest;
    variable.erase(0, rest);
}

// split$: the field runs up to the first delimiter, which the variable loses with it.
void take_split(std::string& variable, const DelimiterSet& delimiter, std::string& field) {
    size_t end = 0;
    while (end < variable.size() && !delimiter(variable[end])) ++end;
    field.assign(variable, 0, end);
    variable.erase(0, end < variable.size() ? end + 1 : end);
}

std::string field_text;

}  // namespace

void token(Command* cmd) {
    bool keep_empty = cmd->type == cSPLIT || cmd->type == cSPLIT2;
    DelimiterSet delimiter(pop_delimiters(cmd->type == cTOKEN2 || cmd->type == cSPLIT2));
    StackEntry* reference = pop(stSTRINGARRAYREF);
    const std::string& text = pop(stSTRING)->text;
    Array* array = array_to_fill(reference->text);
    if (!array) {
        push_number(0);
        return;
    }
    int count = 0;
    for_each_field(text, delimiter, keep_empty, [&](size_t, size_t) { ++count; });
    // Element 0 stays empty; the fields fill elements 1 to count.
    std::vector<std::string>& elements = array->strings;
    elements.resize(static_cast<size_t>(count) + 1);
    elements[0].clear();
    size_t next = 1;
    for_each_field(text, delimiter, keep_empty,
                   [&](size_t begin, size_t end) { elements[next++].assign(text, begin, end - begin); });
    array->bounds[0] = count + 1;
    push_number(count);
}

void tokenalt(Command* cmd) {
    bool is_token = cmd->type == cTOKENALT || cmd->type == cTOKENALT2;
    DelimiterSet delimiter(pop_delimiters(cmd->type == cTOKENALT2 || cmd->type == cSPLITALT2));
    StackEntry* reference = pop(stSTRING);
    std::string& variable = reference->shared ? *reference->shared : reference->text;
    if (is_token) take_token(variable, delimiter, field_text);
    else take_split(variable, delimiter, field_text);
    push_text(field_text);
}
