// One analysis: vek compiles the text as it would before running it, with its reports collected
// instead of printed; then the scanner cuts the text into tokens once more, which place the
// reports and the checks' findings and give the indentation.
#include "analysis.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <tuple>

#include "definitions.h"
#include "engine/diagnostics.h"
#include "engine/run_sequence.h"
#include "engine/run_state.h"
#include "frontend/library.h"
#include "frontend/scanner.h"
#include "indentation.h"
#include "likely_mistakes.h"
#include "program_facts.h"

namespace {

// Where the reports of the compilation go; report_sink is a plain function.
struct ReportCollection {
    const LineIndex* index = nullptr;
    std::vector<Finding>* findings = nullptr;
};
ReportCollection collection;

Severity severity_of(int level) {
    if (level <= ERROR) return Severity::ERROR;
    if (level == WARNING) return Severity::WARNING;
    return Severity::INFORMATION;
}

// The place of a report in the main program: the token the scanner is at, when it is in the
// main program's text on the report's line, else the whole line.
Range report_range(int line) {
    const LineIndex& index = *collection.index;
    std::string token = last_token_text();
    if (include_stack_ptr == 0 && !token.empty()) {
        Range at = index.range(token_offset(), token == "\n" ? 0 : token.size());
        if (at.start.line == line - 1) return at;
    }
    return index.line_range(line - 1);
}

void collect_report(int level, std::string_view text, const std::string* file, int line) {
    Finding finding{{}, severity_of(level), std::string(text)};
    const Library* main = libfile_stack[0];
    if (file && main && *file == main->full_name) {
        finding.range = report_range(line);
    } else if (file && main) {
        // A report about an imported library stands at the main program's import of it.
        finding.range = collection.index->line_range(main->line - 1);
        finding.text = *file + ", line " + std::to_string(line) + ": " + finding.text;
    } else if (!collection.findings->empty()) {
        // A report without a place of its own (one after the first error) follows the one before.
        finding.range = collection.findings->back().range;
    }
    collection.findings->push_back(finding);
}

void ignore_report(int, std::string_view, const std::string*, int) {}

// The text of a scanner failure, which the scanner writes straight to standard error: it comes
// through a pipe that stands in for standard error while the text is compiled.
class ScannerFailureText {
public:
    ScannerFailureText() {
        saved_ = dup(STDERR_FILENO);
        if (saved_ >= 0 && pipe2(pipe_, O_NONBLOCK) == 0) dup2(pipe_[1], STDERR_FILENO);
    }
    ~ScannerFailureText() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        close(pipe_[0]);
        close(pipe_[1]);
    }
    std::string taken() const {
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = read(pipe_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text.empty() ? "the compilation stopped" : text;
    }

private:
    int saved_ = -1;
    int pipe_[2] = {-1, -1};
};

}  // namespace

Analysis analyse_program(const std::string& text, const std::string& file_name) {
    Analysis analysis;
    LineIndex index(text);
    collection = {&index, &analysis.findings};
    program_text = text;
    main_file_name = file_name;
    report_sink = collect_report;
    initialize();
    ScannerFailureText scanner_failure;
    try {
        compile_main_program();
    } catch (const ProgramEnd&) {
        // A fatal report ended the compilation; when it was the scanner's own, which it writes
        // to standard error without a place, it stands at the token reached.
        if (errorlevel > ERROR) analysis.findings.push_back({report_range(yylineno), Severity::ERROR, scanner_failure.taken()});
    }
    bool compiled = errorlevel > ERROR;
    std::vector<Library*> libraries = libfile_chain;
    ProgramFacts facts = gather_program_facts(libraries.front());

    // The second scan records the libraries and the main program anew, and reports nothing new.
    report_sink = ignore_report;
    libfile_chain.clear();
    TokenView tokens(scan_program_tokens(text, file_name), index);

    if (compiled) check_compiled_program(facts, tokens, analysis.findings);
    find_definitions(facts, libraries, tokens, index, analysis);
    analysis.indent_levels = indent_levels(tokens, index.line_count());
    std::stable_sort(analysis.findings.begin(), analysis.findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.range.start.line, a.range.start.column) < std::tie(b.range.start.line, b.range.start.column);
    });
    return analysis;
}
