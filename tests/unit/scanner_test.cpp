// Scans program texts and checks the token sequence and the token values.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/diagnostics.h"
#include "engine/run_state.h"
#include "frontend/library.h"
#include "frontend/scanner.h"
#include "grammar.hpp"

namespace {

// Enough for every text below; a scanner stuck in a loop fails the test instead of hanging it.
constexpr int MAX_TOKENS = 200;

// One token as the parser saw it, written so that a failing comparison is readable.
std::string describe(int token, const YYSTYPE& value) {
    // The token decides which member of the value is read, and tokens without a value ignore it. A
    // wrong pairing here would read a member the scanner did not set for that token.
    switch (token) {
        case tSEP: return "sep " + std::to_string(value.sep);
        // Seventeen significant digits tell apart any two doubles, while short values stay short:
        // 1e5 shows as 100000.
        case tFNUM: return "num " + format("%.17g", value.fnum);
        case tDIGITS: return std::string("digits ") + value.text;
        case tSYMBOL: return std::string("sym ") + value.text;
        case tSTRSYM: return std::string("strsym ") + value.text;
        // An unterminated literal arrives with a null text, which must not be appended to a
        // std::string.
        case tSTRING: return value.text ? std::string("string ") + value.text : std::string("string <null>");
        case tDOCU: return std::string("docu ") + value.text;
        case tEOPROG: return "eoprog";
        case tLABEL: return "label";
        case tIMPORT: return "import";
        case tENDIF: return "endif";
        // Zero is a different ending from tEOPROG: a failed import gives it.
        case 0: return "end of input";
        default: break;
    }
    // Single characters come as their own character code, and named tokens lie above that range.
    if (token > 0 && token < 256) return std::string("'") + static_cast<char>(token) + "'";
    // Keywords without a case above appear as their number. Expected and actual tokens both pass
    // through here, so renumbering the grammar breaks no comparison.
    return "token " + std::to_string(token);
}

// The value is empty, so this suits only tokens that describe shows without reading one. Names,
// strings and numbers are written out as text in the expectations instead.
std::string kw(int token) { return describe(token, YYSTYPE{}); }

// Collects the tokens up to the end of the program; token values are described only at the
// end, so texts of early tokens must still be valid then.
std::vector<std::string> scan_tokens() {
    std::vector<std::pair<int, YYSTYPE>> tokens;
    for (int i = 0; i < MAX_TOKENS; ++i) {
        int token = yylex();
        // The value is copied at once because yylval is one global that a later token overwrites.
        // After a token without a value it may still hold an older one, which describe does not
        // read.
        tokens.emplace_back(token, yylval);
        // The ending token is kept in the list, so expectations include it. If neither ending
        // arrives, the list stops at MAX_TOKENS entries and the comparison fails.
        if (token == tEOPROG || token == 0) break;
    }
    std::vector<std::string> out;
    for (const auto& [token, value] : tokens) out.push_back(describe(token, value));
    return out;
}

std::vector<std::string> scan(const std::string& text) {
    scan_main_text(text);
    return scan_tokens();
}

// The tokens leave out the closing "eoprog", which expect_cases appends.
struct ScanCase {
    const char* text;
    std::vector<std::string> tokens;
};

class ScannerTest : public ::testing::Test {
protected:
    // The scanner keeps its state in globals, so settings such as interactive or fi_pending would
    // otherwise leak from one test into the next. A test that needs another mode sets it after
    // this has run.
    void SetUp() override {
        yylineno = 1;
        flex_line = 0;
        fi_pending = 0;
        interactive = false;
        inlib = false;
        is_bound = false;
        check_compat = false;
        reset_diagnostics();
    }

    // SetUp runs once per test, not once per case, so the cases of one call share the global
    // state. Tests that check a line count therefore set the counter again just before their own
    // scan.
    void expect_cases(const std::vector<ScanCase>& cases) {
        for (const ScanCase& c : cases) {
            SCOPED_TRACE(c.text);
            std::vector<std::string> expected = c.tokens;
            expected.push_back("eoprog");
            EXPECT_EQ(scan(c.text), expected);
        }
    }
};

// A keyword counts only as a whole word: Print2 is a name although it starts with print. The
// dollar sign matters too, since left$ is a keyword and left a name, while print is a keyword and
// print$ a string name.
TEST_F(ScannerTest, KeywordsIgnoreCaseAndNamesKeepIt) {
    expect_cases({
        {"PRINT Print print", {kw(tPRINT), kw(tPRINT), kw(tPRINT)}},
        {"Print2 endsub pi2 important", {"sym Print2", "sym endsub", "sym pi2", "sym important"}},
        {"left$ LEFT$(a$) left", {kw(tLEFT), kw(tLEFT), "'('", "strsym a$", "')'", "sym left"}},
        {"print$ print.x", {"strsym print$", "sym print.x"}},
    });
}

// The regular entries (a sample, the token named after the word) and every irregular one.
TEST_F(ScannerTest, KeywordTable) {
    // Each entry is scanned as a whole program, so a spelling of two words such as "end if" has to
    // come out as one token.
    const std::vector<std::pair<const char*, int>> entries = {
        {"while", tWHILE}, {"mid$", tMID}, {"paste$", tPASTE}, {"translate$", tTRANSLATE}, {"Inkey$", tINKEY},
        {"ismousein", tISMOUSEIN}, {"colorcontrol", tCOLORCONTROL}, {"runtime_created_sub", tRUNTIME_CREATED_SUB},
        {"execute$", tEXECUTE2}, {"execute", tEXECUTE}, {"subroutine", tSUB}, {"sub", tSUB},
        {"end sub", tENDSUB}, {"END \t SUB", tENDSUB}, {"end if", tENDIF}, {"end-if", tENDIF}, {"fi", tENDIF},
        {"endif", tENDIF}, {"end while", tWEND}, {"end-while", tWEND}, {"wend", tWEND},
        {"end switch", tSEND}, {"end-switch", tSEND}, {"end switch$", tSEND}, {"end-switch$", tSEND},
        {"elseif", tELSIF}, {"elsif", tELSIF}, {"color", tCOLOUR}, {"colour", tCOLOUR}, {"?", tPRINT},
        {"redim", tDIM}, {"xor", tEOR}, {"putscreen", tPUTCHAR}, {"getscreen$", tGETCHAR}, {"pause", tWAIT},
        {"sleep", tWAIT}, {"beep", tBELL}, {"arraydim", tARDIM}, {"arraydimension", tARDIM},
        {"arraysize", tARSIZE}, {"send", tMSEND}, {"message", tNUMMESSAGE}, {"message$", tMESSAGE},
        {"get", tGETNUM}, {"get$", tGET}, {"eof", tMYEOF}, {"@", tAT}, {"at", tAT}, {"system", tSYSTEM2},
        {"system$", tSYSTEM}, {"peek$", tPEEK2}, {"peek", tPEEK}, {"token$", tTOKENALT}, {"split$", tSPLITALT},
        {"^", tPOW}, {"**", tPOW}, {"=", tEQU}, {"<>", tNEQ}, {"<=", tLEQ}, {">=", tGEQ}, {"<", tLTN},
        {">", tGTN}, {"!", tNOT}, {"new", tNEW},
    };
    for (const auto& [text, token] : entries) {
        SCOPED_TRACE(text);
        EXPECT_EQ(scan(text), (std::vector<std::string>{kw(token), "eoprog"}));
    }
}

// The pairs split into their single operators in written order. "end sub2" shows that the two-word
// keyword needs no word end after it, and "end-sub" that the hyphen accepted in "end-if" is not
// accepted here.
TEST_F(ScannerTest, OperatorPairsThatAreNotOperators) {
    expect_cases({
        {"=<", {kw(tEQU), kw(tLTN)}},
        {"=>", {kw(tEQU), kw(tGTN)}},
        {"><", {kw(tGTN), kw(tLTN)}},
        {"!=", {kw(tNOT), kw(tEQU)}},
        {"==", {kw(tEQU), kw(tEQU)}},
        {"end sub2", {kw(tENDSUB), "digits 2"}},
        {"end-sub", {kw(tEND), "'-'", kw(tSUB)}},
    });
}

// Both spellings give the name numparams, and an empty pair of parentheses is swallowed with it,
// blanks included. Parentheses with something inside remain tokens of their own.
TEST_F(ScannerTest, NumparamsIsAName) {
    expect_cases({
        {"numparam", {"sym numparams"}},
        {"NumParams()", {"sym numparams"}},
        {"numparams ( )", {"sym numparams"}},
        {"numparams(1)", {"sym numparams", "'('", "digits 1", "')'"}},
        {"numparamsx", {"sym numparamsx"}},
    });
}

TEST_F(ScannerTest, NamesTakeOneDot) {
    expect_cases({
        {"a.b.c", {"sym a.b", "'.'", "sym c"}},
        {"a.b$", {"strsym a.b$"}},
        {"geo._x x_1", {"sym geo._x", "sym x_1"}},
        {"a$b", {"strsym a$", "sym b"}},
    });
}

// The leading x keeps the digits away from the start of the line, where they would become a label.
// Whole numbers stay text, so twenty nines lose no digits; a dot or a complete exponent makes a
// num. In "1e" the exponent has no digits, so the e becomes a name.
TEST_F(ScannerTest, Numbers) {
    expect_cases({
        {"x 10", {"sym x", "digits 10"}},
        {"x 1e5 1.5 5. .5 1.e5 12.5e-1 2E+2", {"sym x", "num 100000", "num 1.5", "num 5", "num 0.5", "num 100000",
                                              "num 1.25", "num 200"}},
        {"x -2", {"sym x", "'-'", "digits 2"}},
        {"x 1e", {"sym x", "digits 1", "sym e"}},
        {"x .", {"sym x", "'.'"}},
        {"pi euler TRUE false", {"num 3.1415926535897931", "num 2.7182818284590451", "num 1", "num 0"}},
        {"x 99999999999999999999", {"sym x", "digits 99999999999999999999"}},
    });
}

// The value of a separator is the number of line ends it covers, at most two in these cases: three
// in a row give sep 2 and then sep 1. A colon separates without a line end and gives 0.
TEST_F(ScannerTest, SeparatorsCountLineEnds) {
    expect_cases({
        {"a:b", {"sym a", "sep 0", "sym b"}},
        {"a\nb", {"sym a", "sep 1", "sym b"}},
        {"a\n\nb", {"sym a", "sep 2", "sym b"}},
        {"a\n\n\nb", {"sym a", "sep 2", "sep 1", "sym b"}},
        {"a\r\nb\r\n", {"sym a", "sep 1", "sym b", "sep 1"}},
        {"a \t\v\f\rb", {"sym a", "sym b"}},
    });
    // The cases above have already moved the counter. The text has four line ends, the empty
    // line's included, and the colon adds none.
    flex_line = 0;
    scan("a\nb\n\nc:d\n");
    EXPECT_EQ(flex_line, 4);
}

// A label is followed by its digits as a symbol and by a separator: sep 0 when a statement or the
// end of the program follows, or the line end's own sep 1. Numbers with a dot or an exponent stay
// numbers, as do the digits after goto.
TEST_F(ScannerTest, LeadingLineNumbersBecomeLabels) {
    expect_cases({
        {"10 print \"a\"\n", {"label", "sym 10", "sep 0", kw(tPRINT), "string a", "sep 1"}},
        {"  20\n", {"label", "sym 20", "sep 1"}},
        {"x\n30 goto 30", {"sym x", "sep 1", "label", "sym 30", "sep 0", kw(tGOTO), "digits 30"}},
        {"40", {"label", "sym 40", "sep 0"}},
        {"1.5\n", {"num 1.5", "sep 1"}},
        {"1e3\n", {"num 1000", "sep 1"}},
    });
}

// The marks # and ' open a comment only as the first character of a line; after a blank they are
// plain characters. A rem with text gives sep 0 before the line end's sep 1, but directly at a
// line end it gives just the sep 1.
TEST_F(ScannerTest, Comments) {
    expect_cases({
        {"#!/usr/bin/vek\nx", {"sep 1", "sym x"}},
        {"' note\nx", {"sep 1", "sym x"}},
        {"x\n# note\n", {"sym x", "sep 1", "sep 1"}},
        {" # x", {"'#'", "sym x"}},
        {" ' x", {"'''", "sym x"}},
        {"x # 1", {"sym x", "'#'", "digits 1"}},
        {"rem hello \"there\n", {"sep 0", "sep 1"}},
        {"REM\nx", {"sep 1", "sym x"}},
        {"remark=1", {"sym remark", kw(tEQU), "digits 1"}},
        {"rem=1", {kw(tEQU), "digits 1"}},
        {"rem:x", {"sep 0", "sym x"}},
        {"x=1 // to the end \"\nx", {"sym x", kw(tEQU), "digits 1", "sep 0", "sep 1", "sym x"}},
    });
    flex_line = 0;
    scan("# a\n' b\nx\n");
    EXPECT_EQ(flex_line, 3);
}

// Each spelling of the keyword is dropped together with one blank after it, so of two blanks the
// second stays in the text. Quotes have no meaning here.
TEST_F(ScannerTest, DocumentationLines) {
    expect_cases({
        {"docu\n", {"docu ", "sep 1"}},
        {"documentation = 3", {"docu = 3"}},
        {"doc  two blanks", {"docu  two blanks"}},
        {"DOCU It says \"hi\"\n", {"docu It says \"hi\"", "sep 1"}},
        {"document", {"sym document"}},
    });
}

// A hex escape takes at most two digits: \x414 is A followed by 4, and \x4g is the byte 4 followed
// by g. One without digits cuts the text off just as \x00 does, leaving "ab". An unknown escape
// such as \q keeps its backslash.
TEST_F(ScannerTest, StringLiterals) {
    expect_cases({
        {"\"plain\"", {"string plain"}},
        {"\"\"", {"string "}},
        {"\"a\\\"b\"", {"string a\"b"}},
        {"\"a\\\\\" x", {"string a\\", "sym x"}},
        {"\"a\\\\\\\"b\"", {"string a\\\"b"}},
        {"\"\\x41\\x4g\"", {"string A\x04g"}},
        {"\"\\x414\\xFf\"", {"string A4\xff"}},
        {"\"\\n\\t\\r\\a\\b\\f\\v\\'\\?\\q\"", {"string \n\t\r\a\b\f\v'?\\q"}},
        {"\"ab\\xzcd\"", {"string ab"}},
        {"\"ab\\x00cd\"", {"string ab"}},
        {"\"UPPER lower\"", {"string UPPER lower"}},
    });
}

// Only the line end inside the literal moves yylineno, from 1 to 2; the one after it is handed on
// as sep 1.
TEST_F(ScannerTest, LiteralsSpanningLinesCountThem) {
    EXPECT_EQ(scan("\"a\nb\"\n"), (std::vector<std::string>{"string a\nb", "sep 1", "eoprog"}));
    EXPECT_EQ(yylineno, 2);
}

// Without a closing quote, the literal swallows everything up to the last line end of the program,
// so x=1 vanishes and y is scanned again. An escaped quote does not close it. With no line end
// left, the quote is a plain character and scanning goes on behind it.
TEST_F(ScannerTest, UnterminatedLiteralEndsAtLastLineEnd) {
    expect_cases({
        {"print \"abc\nx=1\ny", {kw(tPRINT), "string <null>", "sym y"}},
        {"print \"a\\\" b\n", {kw(tPRINT), "string <null>"}},
        {"print \"abc", {kw(tPRINT), "'\"'", "sym abc"}},
    });
    // Its report names the line it began on.
    yylineno = 1;
    scan("\"abc\nx=1\n");
    EXPECT_EQ(yylineno, 1);
}

// With two short ifs pending, two endif tokens come before the separator of the first line end, or
// before the end of the program. A colon does not close them, so in "a:b" they wait until after b.
TEST_F(ScannerTest, PendingShortIfsCloseAtLineEnds) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"a\nb", {"sym a", "endif", "endif", "sep 1", "sym b"}},
        {"a\n\nb", {"sym a", "endif", "endif", "sep 2", "sym b"}},
        {"a rem\nb", {"sym a", "endif", "endif", "sep 1", "sym b"}},
        {"a \"x\ny", {"sym a", "endif", "endif", "string <null>", "sym y"}},
        {"a:b\n", {"sym a", "sep 0", "sym b", "endif", "endif", "sep 1"}},
        {"a", {"sym a", "endif", "endif"}},
    };
    for (const auto& [text, tokens] : cases) {
        SCOPED_TRACE(text);
        // Set for each case, because the scan before it has used the count up.
        fi_pending = 2;
        std::vector<std::string> expected = tokens;
        expected.push_back("eoprog");
        EXPECT_EQ(scan(text), expected);
        EXPECT_EQ(fi_pending, 0);
    }
}

// The one pending if is closed at the line end after a; the comment line then adds its separator
// but no second endif.
TEST_F(ScannerTest, CommentLinesDoNotCloseShortIfs) {
    fi_pending = 1;
    EXPECT_EQ(scan("a\n# c\n"), (std::vector<std::string>{"sym a", "endif", "sep 1", "sep 1", "eoprog"}));
}

TEST_F(ScannerTest, ColonInShortIfWarnsWhenCheckingCompatibility) {
    check_compat = true;
    fi_pending = 1;
    testing::internal::CaptureStderr();
    scan("if a b:c\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "---Warning: short-if has changed in version 2.71\n");
    check_compat = false;
    // The first scan consumed the pending if, so it is set again; otherwise the missing warning
    // would prove nothing about check_compat.
    fi_pending = 1;
    testing::internal::CaptureStderr();
    scan("if a b:c\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The empty line ends typed input at once, without a separator for the line end before it. A line
// holding a blank is not empty, and inside a library an empty line is an ordinary separator.
TEST_F(ScannerTest, EmptyLineEndsTypedProgramOnly) {
    interactive = true;
    EXPECT_EQ(scan("a\n\nb"), (std::vector<std::string>{"sym a", "eoprog"}));
    EXPECT_EQ(scan("a\n \nb"), (std::vector<std::string>{"sym a", "sep 1", "sep 1", "sym b", "eoprog"}));
    inlib = true;
    EXPECT_EQ(scan("a\n\nb"), (std::vector<std::string>{"sym a", "sep 2", "sym b", "eoprog"}));
}

TEST_F(ScannerTest, TypedProgramLeavesRestOfStandardInputUnread) {
    std::filesystem::path input = std::filesystem::temp_directory_path() / "vek_scanner_stdin.txt";
    std::ofstream(input) << "print 1\n\n42\nrest\n";
    // This redirects the stdin of the whole test process, and nothing here restores it afterwards.
    ASSERT_NE(std::freopen(input.c_str(), "r", stdin), nullptr);
    interactive = true;
    scan_main_stdin();
    EXPECT_EQ(scan_tokens(), (std::vector<std::string>{kw(tPRINT), "digits 1", "eoprog"}));
    char line[16] = {};
    // Reading on through stdio shows that the scanner took nothing beyond the empty line; had it
    // read ahead, 42 would be missing here.
    ASSERT_NE(std::fgets(line, sizeof line, stdin), nullptr);
    EXPECT_STREQ(line, "42\n");
    std::filesystem::remove(input);
}

TEST_F(ScannerTest, EndOfProgramRepeats) {
    scan_main_text("x");
    EXPECT_EQ(yylex(), tSYMBOL);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(yylex(), tEOPROG);
    EXPECT_EQ(include_stack_ptr, -1);
}

// The compiled text is scanned after the main program has ended, closes a pending short if like
// any other text, and has an end of its own. The second open_string shows that this can be
// repeated.
TEST_F(ScannerTest, CompiledTextEndsWithEndOfProgram) {
    scan("x");
    open_string("y\nif");
    fi_pending = 1;
    EXPECT_EQ(scan_tokens(), (std::vector<std::string>{"sym y", "endif", "sep 1", kw(tIF), "eoprog"}));
    EXPECT_EQ(include_stack_ptr, -1);
    open_string("z");
    EXPECT_EQ(scan_tokens(), (std::vector<std::string>{"sym z", "eoprog"}));
}

// A control character and a byte outside ASCII each come out as a blank token.
TEST_F(ScannerTest, OtherCharacters) {
    expect_cases({
        {"(a,b);c*d/e+f", {"'('", "sym a", "','", "sym b", "')'", "';'", "sym c", "'*'", "sym d", "'/'", "sym e",
                           "'+'", "sym f"}},
        {"{ ~", {"'{'", "'~'"}},
        {"a\x01\xc3", {"sym a", "' '", "' '"}},
    });
}

// Syntax error reports name the last token read, or the end of the line.
TEST_F(ScannerTest, SyntaxErrorNamesLastToken) {
    struct ErrorCase {
        const char* text;
        // How often yylex is called before the error is raised. The message depends on this: "10
        // x" after one token has read only the label, so it reports the end of the line although x
        // follows.
        int tokens_read;
        const char* message;
    };
    const std::vector<ErrorCase> cases = {
        {"foo", 1, "parse error at \"foo\""},
        {"x\n", 2, "parse error at end of line"},
        {"x", 2, "parse error at end of line"},
        {"\"a\tb\"", 1, "parse error at \"\"a0x09\""},
        {"10 x", 1, "parse error at end of line"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        scan_main_text(c.text);
        for (int i = 0; i < c.tokens_read; ++i) yylex();
        testing::internal::CaptureStderr();
        yyerror("parse error");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("---Error: ") + c.message + "\n");
    }
}

TEST_F(ScannerTest, FatalConditionsEndWithExitCodeTwo) {
    for (const char* text : {"import \"geo\"", "import\nx", "import", "import 1x"}) {
        SCOPED_TRACE(text);
        scan_main_text(text);
        testing::internal::CaptureStderr();
        // If no ProgramEnd is thrown, the loop ends after MAX_TOKENS calls and this zero fails the
        // check below.
        int code = 0;
        try {
            for (int i = 0; i < MAX_TOKENS; ++i) yylex();
        } catch (const ProgramEnd& end) {
            code = end.code;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "flex scanner jammed\n");
        EXPECT_EQ(code, 2);
    }
}

// Imports read real library files from a scratch directory.
class ImportTest : public ScannerTest {
protected:
    void SetUp() override {
        ScannerTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        dir = std::filesystem::temp_directory_path() / ("vek_scanner_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        library_path = dir.string();
        // Set after the base SetUp, which resets the diagnostics.
        infolevel = WARNING;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void write_library(const std::string& name, const std::string& text) {
        std::ofstream(dir / (name + ".vek"), std::ios::binary) << text;
    }

    // Each test opens its own main program under its own name. Library records live for the
    // whole run, so those of earlier tests are kept here when a new main program replaces them.
    std::vector<std::string> scan_program(const std::string& text) {
        static auto* const earlier_records = new std::vector<Library*>;  // outlives the checks at exit
        // This has to come before open_main, which replaces the chain that still points to the
        // earlier records.
        earlier_records->insert(earlier_records->end(), libfile_chain.begin(), libfile_chain.end());
        open_main(&text, std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".vek");
        return scan_tokens();
    }

    std::filesystem::path dir;
};

// The library's end is marked by sep -1, and only then comes the sep 1 of the import line's own
// line end.
TEST_F(ImportTest, LibraryTokensComeInPlaceOfTheImportLine) {
    write_library("geo", "x=1\n");
    EXPECT_EQ(scan_program("import geo\nprint x\n"),
              (std::vector<std::string>{"import", "sep 0", "sym x", kw(tEQU), "digits 1", "sep 1", "sep -1", "sep 1",
                                        kw(tPRINT), "sym x", "sep 1", "eoprog"}));
}

// The import stands in the middle of a line, yet the library's # is read as a comment and its 10
// as a label, both of which need a line start.
TEST_F(ImportTest, LibraryStartsAtTheStartOfALine) {
    write_library("lined", "# about this library\n10 x\n");
    EXPECT_EQ(scan_program("import lined:y"),
              (std::vector<std::string>{"import", "sep 0", "sep 1", "label", "sym 10", "sep 0", "sym x", "sep 1",
                                        "sep -1", "sep 0", "sym y", "eoprog"}));
}

// With nothing to scan, sep -1 follows the import directly. The pending if is closed after it,
// ahead of the sep 0 that in the tests above comes right after import.
TEST_F(ImportTest, EmptyLibraryAndPendingShortIf) {
    write_library("empty", "");
    fi_pending = 1;
    EXPECT_EQ(scan_program("import empty\nx"),
              (std::vector<std::string>{"import", "sep -1", "endif", "sep 0", "sep 1", "sym x", "eoprog"}));
}

// The scan stops with 0 instead of eoprog, and x on the next line is not reached. The report names
// the file in the library directory first, then the bare name.
TEST_F(ImportTest, FailedImportEndsInput) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(scan_program("import missing\nx"), std::vector<std::string>{"end of input"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "---Error: couldn't open library '" + (dir / "missing.vek").string() + "' (nor missing.vek)\n");
}

// Each import line of a bound program replaces the one before it, so one end of a library closes
// them all before the end of the program.
TEST_F(ImportTest, BoundProgramKeepsOneBuffer) {
    // No library file is written here, yet neither import fails: scanning simply goes on in the
    // same text. Two imports therefore yield a single sep -1, just before eoprog.
    is_bound = true;
    EXPECT_EQ(scan_program("import geo\nx\nimport main\ny\n"),
              (std::vector<std::string>{"import", "sep 0", "sep 1", "sym x", "sep 1", "import", "sep 0", "sep 1",
                                        "sym y", "sep 1", "sep -1", "eoprog"}));
}

}  // namespace
