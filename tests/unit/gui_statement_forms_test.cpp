// The grammar reads every GUI statement's form, as its row writes it, as the row's command kind
// with the row's arguments: one program with every row's statement, the numbers and texts of
// each told apart by their values, compiles to the rows' kinds in their order, each after the
// pushes of its arguments in written order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/compiler.h"
#include "frontend/library.h"
#include "gui/api/gui_rows.h"
#include "grammar.hpp"

namespace {

// The form with its arguments written out: aN as the number N, aN$ as the text "tN".
std::string statement_of(std::string_view form) {
    std::string statement;
    int argument = 0;
    for (size_t i = 0; i < form.size(); ++i) {
        bool starts_word = i == 0 || form[i - 1] == ' ' || form[i - 1] == ',';
        if (form[i] == 'a' && starts_word && i + 1 < form.size() && form[i + 1] >= '0' && form[i + 1] <= '9') {
            while (i + 1 < form.size() && form[i + 1] >= '0' && form[i + 1] <= '9') ++i;
            ++argument;
            if (i + 1 < form.size() && form[i + 1] == '$') {
                ++i;
                statement += "\"t";
                statement += std::to_string(argument);
                statement += '"';
            } else {
                statement += std::to_string(argument);
            }
        } else {
            statement += form[i];
        }
    }
    return statement;
}

// What the argument pushes of a row's statement are: "N" for the number N, "tN" for a text.
std::vector<std::string> expected_pushes(const GuiRow& row) {
    std::vector<std::string> pushes;
    for (size_t i = 0; i < row.arguments.size(); ++i) {
        std::string number = std::to_string(i + 1);
        pushes.push_back(row.arguments[i] == 's' ? number.insert(0, 1, 't') : number);
    }
    return pushes;
}

TEST(GuiStatementForms, GrammarReadsEachFormAsItsRow) {
    std::string program;
    std::vector<const GuiRow*> rows;
    for (const GuiRow& row : gui_statement_rows) {
        if (!row.exists) continue;
        program += statement_of(row.form) + "\n";
        rows.push_back(&row);
    }
    reset_diagnostics();
    infolevel = WARNING;
    pushsymlist();
    init_stack();
    init_commands();
    reset_compiler();
    open_main(&program, "forms.vek");
    ASSERT_EQ(yyparse(), 0);
    ASSERT_GT(errorlevel, ERROR) << program;

    size_t next = 0;
    std::vector<std::string> pushes;
    for (Command* c = cmdroot; c && c != cmdhead; c = c->next) {
        if (c->type == cPUSHDBL) pushes.push_back(format("%g", c->number));
        else if (c->type == cPUSHSTR) pushes.push_back(c->text);
        if (!gui_statement_rows[static_cast<size_t>(c->type)].exists) continue;
        ASSERT_LT(next, rows.size());
        const GuiRow& row = *rows[next++];
        SCOPED_TRACE(std::string(row.form));
        EXPECT_EQ(c->type, row.kind);
        EXPECT_EQ(pushes, expected_pushes(row));
        pushes.clear();
    }
    EXPECT_EQ(next, rows.size());
}

}  // namespace
