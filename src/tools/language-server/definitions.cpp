/*
 * Fills the analysis with the program's definitions and the references that lead to them. The
 * first pass records subroutines, labels, arrays and variables from the facts, and libraries from
 * the import tokens. The second looks up the name tokens among what was recorded. References hold
 * indices into analysis.definitions, so entries may be appended later but not moved or removed.
 */
#include "definitions.h"

#include <map>

#include "frontend/library.h"
#include "grammar.hpp"
#include "likely_mistakes.h"

namespace {

class DefinitionList {
public:
    DefinitionList(const TokenView& tokens, const LineIndex& index, Analysis& analysis)
        : tokens_(tokens), index_(index), analysis_(analysis) {}

    // A definition in the main program, at its name on the line (from 1), found after a token
    // of the kind before (0: any).
    void add_here(Definition::Kind kind, const std::string& name, int line, int before, const std::string& detail) {
        // Facts count lines from 1, the tokens from 0. The index is made signed so that the first
        // token can ask for the kind at -1.
        auto at = tokens_.name_on_line(line - 1, name, [&](std::size_t i) {
            return before == 0 || tokens_.kind_at(static_cast<std::ptrdiff_t>(i) - 1) == before;
        });
        // Without a matching token the definition takes its whole line as its place.
        Range place = at ? tokens_.range(*at) : index_.line_range(line - 1);
        add({kind, name, detail, "", place, place});
    }

    void add(const Definition& definition) {
        // The size before the push is the new entry's index. A later definition of the same kind
        // and name takes over the lookup, while the earlier one stays in the list.
        by_name_[{definition.kind, definition.name}] = analysis_.definitions.size();
        analysis_.definitions.push_back(definition);
    }

    // Needs at least one definition. The reference holds only until the next add, which may
    // reallocate the vector.
    Definition& last() { return analysis_.definitions.back(); }

    // The definition that a name written in the text leads to, by what stands around it.
    std::optional<std::size_t> named_by(std::size_t i) const {
        int before = tokens_.kind_at(static_cast<std::ptrdiff_t>(i) - 1);
        bool called = tokens_.kind_at(static_cast<std::ptrdiff_t>(i) + 1) == '(';
        const std::string& name = tokens_[i].text;
        // After these three words only a label will do, even if a variable has the same name.
        if (before == tGOTO || before == tGOSUB || before == tRESTORE) return find(Definition::LABEL, name);
        if (called) {
            // A call and an array access look alike here, so a subroutine goes before an array of
            // the same name.
            if (auto sub = find(Definition::SUB, name)) return sub;
            return find(Definition::ARRAY, name);
        }
        return find(Definition::VARIABLE, name);
    }

private:
    std::optional<std::size_t> find(Definition::Kind kind, const std::string& name) const {
        auto found = by_name_.find({kind, name});
        return found == by_name_.end() ? std::nullopt : std::optional(found->second);
    }

    const TokenView& tokens_;
    const LineIndex& index_;
    Analysis& analysis_;
    std::map<std::pair<Definition::Kind, std::string>, std::size_t> by_name_;
};

std::string parameters_text(int count) {
    return count == 1 ? "1 parameter" : std::to_string(count) + " parameters";
}

}  // namespace

void find_definitions(const ProgramFacts& facts, const std::vector<Library*>& libraries, const TokenView& tokens,
                      const LineIndex& index, Analysis& analysis) {
    DefinitionList list(tokens, index, analysis);
    const Library* main = libraries.front();
    for (const auto& [name, sub] : facts.subroutines) {
        std::string written = written_name(name);
        std::string detail = "sub " + written + ", " + parameters_text(sub.parameters);
        if (sub.library == main) {
            list.add_here(Definition::SUB, written, sub.line, tSUB, detail);
            if (sub.end_line > 0) list.last().whole = {list.last().whole.start, index.line_range(sub.end_line - 1).end};
        } else {
            // index covers only the document's text, so a library's subroutine gets an empty range
            // at the start of its line in the library's file.
            Range line = {{sub.line - 1, 0}, {sub.line - 1, 0}};
            list.add({Definition::SUB, written, detail, sub.library->full_name, line, line});
        }
    }
    for (const LabelFact& label : facts.labels) list.add_here(Definition::LABEL, label.name, label.line, 0, "label");
    for (const auto& [name, line] : facts.arrays) {
        if (name.rfind("main.", 0) == 0 && name.find('@') == std::string::npos)
            list.add_here(Definition::ARRAY, written_name(name), line, 0, "array");
    }
    for (const auto& [name, line] : facts.first_assigned) list.add_here(Definition::VARIABLE, written_name(name), line, 0, "variable");
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != tIMPORT) continue;
        std::string file;
        for (const Library* lib : libraries) {
            if (lib->short_name == tokens[i].text) file = lib->full_name;
        }
        // The reference goes in first: size() is still the index that the add below will fill.
        analysis.references.push_back({tokens.range(i), analysis.definitions.size()});
        list.add({Definition::LIBRARY, tokens[i].text, file, file, tokens.range(i), tokens.range(i)});
    }
    // Runs after all definitions are in, so a name used above its definition is found too.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!is_name(tokens[i])) continue;
        if (auto definition = list.named_by(i)) analysis.references.push_back({tokens.range(i), *definition});
    }
}
