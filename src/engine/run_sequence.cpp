// The interpreter's main routine: options, initialisation, compilation, run and end.
#include "engine/run_sequence.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bind/bind.h"
#include "builtins/interrupts.h"
#include "engine/c_locale.h"
#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/installation.h"
#include "engine/text_file.h"
#include "engine/run_state.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "frontend/compiler.h"
#include "frontend/library.h"
#include "frontend/scanner.h"
#include "io/streams.h"

void run_it();

// The source to compile, from a file, a bound executable or -execute. A typed program leaves it
// unused.
std::string program_text;

namespace {

// Set once a program file has been read; from then on, plain words are arguments of the program.
bool program_file_open = false;
// Read from a steady clock: the closing note gives whole seconds of each phase, truncated, so that a
// run of a few milliseconds that crosses the turn of a second still shows 0.
std::chrono::steady_clock::time_point compilation_start, compilation_end, execution_end;

double whole_seconds(std::chrono::steady_clock::duration elapsed) {
    return static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count());
}

const char* const author_lines =
    "        Written by the vek developers; vek comes with ABSOLUTELY NO WARRANTY,\n"
    "        and you may copy it under the conditions shown by 'vek -help-license'.\n";

// The banner goes to standard error with the help texts, to standard output before a typed program.
void print_banner(std::FILE* stream) {
    std::fprintf(stream,
                 "\n        vek is quorbix for Linux. This is version 1.0,\n"
                 "        built on " VEK_BUILD_HOST " at %s %s\n\n%s\n\n\n",
                 __DATE__, __TIME__, author_lines);
}

void print_version() { std::fprintf(stderr, "vek 1.0, built on " VEK_BUILD_HOST "\n%s", author_lines); }

void print_licence() {
    std::fputs("\n"
               "  vek may be copied, changed and passed on freely, in source or binary form,\n"
               "  provided that this notice stays with every copy.\n"
               "\n"
               "  Programs written in vek, and executables bound from them, belong to their\n"
               "  authors; the interpreter's licence places no conditions on them.\n"
               "\n"
               "  vek is distributed in the hope that it is useful, but WITHOUT ANY\n"
               "  WARRANTY; without even the implied warranty of MERCHANTABILITY or\n"
               "  FITNESS FOR A PARTICULAR PURPOSE.\n"
               "  Report faults to the developers of vek.\n"
               "\n",
               stderr);
}

void print_usage() {
    std::fprintf(stderr,
                 "\nUsage:        vek [OPTIONS] [FILENAME [ARGUMENTS]]\n\n\n"
                 "FILENAME  : file, which contains the vek program; omit it to type\n"
                 "            in your program on the fly (terminated by a double newline)\n"
                 "ARGUMENTS : strings, that are available from within the vek program\n\n\n"
                 "available OPTIONS:\n"
                 "   -help               : print help message and other help options\n"
                 "   -version            : show version of vek\n"
                 "   -infolevel [dnwefb] : set infolevel to debug,note,warning,error or fatal\n"
                 "   -execute COMMANDS   : execute vek COMMANDS right away\n"
                 "   -bind BOUND         : bind interpreter with FILENAME into BOUND\n"
                 "   -docu NAME          : print embedded docu of program or library\n"
                 "   -check              : check for possible compatibility problems\n"
                 "   --                  : pass any subsequent words as arguments to vek\n"
                 "   -librarypath PATH   : directory to search libraries not found in\n"
                 "                         current dir (default %s)\n"
                 "   -enter              : waits for the user to press the return key after\n"
                 "                         the program finished\n"
                 "\n",
                 default_library_directories_text().c_str());
}

// Needs end_it not to return: parse_arguments goes straight on to words[++i] after a missing
// value, which would be past the end.
void option_error(const std::string& message) {
    error(ERROR, message);
    end_it();
}

void unknown_option(const std::string& word) {
    option_error(format("unknown or ambigous option '%s' (type 'vek -help' for help)", word.c_str()));
}

// The word as an option: a leading "--" counts as "-" when more follows.
const char* option_word(const std::string& word) {
    // The result points into `word`, which must outlive it. "--help" gives "-help", while a bare
    // "--" stays as it is.
    const char* w = word.c_str();
    if (w[0] == '-' && w[1] == '-' && w[2]) ++w;
    return w;
}

void do_help(const std::string& word) {
    const char* w = option_word(word);
    // The search starts after the leading dash, so "-help-usage" gives "-usage" as the topic, and
    // "-help" or "-?" gives none. Topics can be shortened as well: "-help-u" is enough.
    const char* second = std::strchr(w + 1, '-');
    if (!second) {
        if (equal("-version", w, 2)) print_version();
        else if (equal("-license", w, 2) || equal("-licence", w, 2)) print_licence();
        else {
            print_banner(stderr);
            std::fputs("For more help try one of these options:\n"
                       "  -help-license : show license and conditions of copying\n"
                       "  -help-usage   : invoking quorbix and commandline options\n\n"
                       "Read the documentation for a description of the language.\n\n",
                       stderr);
        }
        return;
    }
    if (equal("-license", second, 2) || equal("-licence", second, 2)) print_licence();
    else if (equal("-usage", second, 2)) print_usage();
    else unknown_option(word);
}

// A main_file_name that is already set wins over `name`. On failure, the end reason and exit code
// must be in place before end_it.
void open_program_file(const std::string& name) {
    if (main_file_name.empty()) main_file_name = name;
    if (!read_program_file(main_file_name, program_text)) {
        // Copied at once, before another call can change errno.
        std::string reason = std::strerror(errno);
        error(ERROR, format("could not open '%s': %s", main_file_name.c_str(), reason.c_str()));
        endreason = END_ERROR;
        exitcode = 1;
        end_it();
    }
    program_file_open = true;
    // progname is the part after the last backslash or, without a backslash, after the last slash:
    // "/home/a/demo" gives "demo".
    size_t cut = main_file_name.find_last_of('\\');
    if (cut == std::string::npos) cut = main_file_name.find_last_of('/');
    progname = cut == std::string::npos ? main_file_name : main_file_name.substr(cut + 1);
}

// `value` may be a beginning of a level's name, and the first match in the table wins: "w" gives
// WARNING. An empty value matches "debug". "bison" is DEBUG with the parser's own trace switched
// on.
void set_infolevel(const std::string& value) {
    static const struct {
        const char* name;
        int level;
    } levels[] = {{"debug", DEBUG}, {"note", NOTE}, {"warning", WARNING}, {"error", ERROR}, {"fatal", FATAL}, {"bison", DEBUG}};
    for (const auto& level : levels) {
        if (std::strncmp(level.name, value.c_str(), value.size()) == 0) {
            infolevel = level.level;
            if (std::strcmp(level.name, "bison") == 0) yydebug = 1;
            return;
        }
    }
    option_error(format("there's no infolevel '%s' (type 'vek -help' for help)", value.c_str()));
}

// The first argument may hold several words (a "#!" line passes its options as one).
std::vector<std::string> split_arguments(int argc, char** argv) {
    std::vector<std::string> words;
    if (argc > 1) {
        // Only the first argument is split, at blanks and tabs and without regard to quotes:
        // "-infolevel d" becomes two words. A blank one adds no word. The arguments after it are
        // taken whole.
        std::string first = argv[1];
        size_t i = 0;
        while (i < first.size()) {
            while (i < first.size() && (first[i] == ' ' || first[i] == '\t')) ++i;
            size_t start = i;
            while (i < first.size() && first[i] != ' ' && first[i] != '\t') ++i;
            if (i > start) words.push_back(first.substr(start, i - start));
        }
    }
    for (int i = 2; i < argc; ++i) words.push_back(argv[i]);
    return words;
}

// Goes through the words once, then settles where the program text comes from. The first plain
// word names the program file and later ones go to vekargv. Options are still recognised after the
// file name, until a "--".
void parse_arguments(int argc, char** argv, const std::string& bound_program) {
    std::vector<std::string> words = split_arguments(argc, argv);
    // A bound program gets every word as its own argument, so none is read as an option of the
    // interpreter.
    bool pass_on = is_bound;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const char* w = option_word(word);
        bool more = i + 1 < words.size();
        if (pass_on) {
            vekargv.push_back(word);
        } else if (equal("-help", w, -2) || word == "-?" || equal("-version", w, 2) || equal("-licence", w, 4) ||
                   equal("-license", w, 4)) {
            // The -2 in the test compares two characters only, so "-h" and "-help-usage" both
            // arrive here, and do_help sorts out the rest.
            do_help(word);
            end_it();
        } else if (equal("-check", w, 2)) {
            check_compat = true;
        } else if (word == "--") {
            // In "demo -- -check" the program receives "-check". A file name after "--" is an
            // argument too, not the program.
            pass_on = true;
        } else if (equal("-enter", w, 2)) {
            // Tested before -execute, so "-e" alone means -enter, and -execute needs at least
            // "-ex".
            enterkeyflag = true;
        } else if (equal("-infolevel", w, 2)) {
            if (!more) option_error("no infolevel specified (type 'vek -help' for help)");
            set_infolevel(words[++i]);
        } else if (equal("-bind", w, 3)) {
            if (!more) option_error("name of bound program to be written is missing");
            to_bind = words[++i];
        } else if (equal("-execute", w, 2)) {
            if (!more) option_error("no commands specified (-h for help)");
            // From here on, plain words are arguments for these commands instead of a file name.
            explicit_given = true;
            explicit_text = words[++i];
        } else if (equal("-librarypath", w, 4)) {
            // Four characters are asked for because "-li" could also begin -license: "-lib" is
            // this option and "-lic" the other.
            if (!more) option_error("no library path specified (-h for help)");
            library_path = words[++i];
        } else if (!print_docu && (!std::strcmp(w, "-doc") || !std::strcmp(w, "-docu") || !std::strncmp(w, "-doc_", 5) ||
                                   !std::strncmp(w, "-docu_", 6))) {
            print_docu = true;
            const char* underscore = std::strchr(w, '_');
            if (underscore) {
                // The name is part of the word, as in "-docu_demo". It is set before the call
                // because open_program_file keeps a name that is already there.
                main_file_name = underscore + 1;
                hold_docu = true;
                open_program_file(main_file_name);
            } else {
                if (!more) option_error("no filename specified (-h for help)");
                hold_docu = false;
                main_file_name = words[++i];
                open_program_file(main_file_name);
            }
        } else if (!print_docu && word[0] == '-') {
            // Once -docu has been given, unknown words with a dash no longer end the run; they go
            // to vekargv, as the program file is open by then.
            unknown_option(word);
        } else if (is_bound || program_file_open || explicit_given) {
            vekargv.push_back(word);
        } else {
            open_program_file(word);
        }
    }
    // The order of preference is a bound program, an opened file, the -execute commands and last
    // the keyboard.
    interactive = false;
    if (is_bound) {
        program_text = bound_program;
        main_file_name = interpreter_path;
    } else if (!program_file_open) {
        if (explicit_given) program_text = explicit_text;
        else {
            interactive = true;
            main_file_name = "standard input";
        }
    }
    // Repeated outside the chain above so that -execute also wins over a file named before it.
    if (explicit_given) {
        program_text = explicit_text;
        main_file_name = "command line";
    }
}

// The path of the running executable: the name itself, or found along PATH.
std::string find_interpreter(const std::string& name) {
    if (access(name.c_str(), R_OK) == 0) return name;
    const char* path = std::getenv("PATH");
    // The name comes back unchanged when nothing is found, so a caller cannot tell this from
    // success.
    if (!path) return name;
    std::string elements = path;
    size_t start = 0, colon;
    while ((colon = elements.find(':', start)) != std::string::npos) {
        std::string candidate = elements.substr(start, colon - start);
        if (candidate.empty() || candidate.back() != '/') candidate += '/';
        candidate += name;
        if (access(candidate.c_str(), R_OK) == 0) return candidate;
        start = colon + 1;
    }
    return name;
}

// The closing notes and the end of the run; returns the exit code.
int finish() {
    program_state = STATE_FINISHED;
    // Notes that nobody sees are not worth formatting (the same holds below).
    if (infolevel >= NOTE) {
        // The counts are read before error runs, so the note that shows them is not among them.
        error(NOTE, format("%d debug(s), %d note(s), %d warning(s), %d error(s)", debug_count, note_count, warning_count,
                           error_count));
        execution_end = std::chrono::steady_clock::now();
        // Execution is measured from the end of compilation, so it includes linking and starting
        // the run. finish also comes here for a program that was not executed.
        error(NOTE, format("compilation time %g second(s), execution %g", whole_seconds(compilation_end - compilation_start),
                           whole_seconds(execution_end - compilation_end)));
    }
    return close_run();
}

// Runs on the thread that executes the program: the compiling one, or for a program that may use
// the GUI a thread of its own (the compiling one then runs the GUI, whose locale is left alone).
int execute_and_finish() {
    // Done here and not in mmain, because it has to hold for the thread that runs the program.
    convert_in_c_locale();
    program_state = STATE_RUNNING;
    end_signals_after_output();
    run_it();
    return finish();
}

void print_interactive_banner() {
    // The interpreter's own pending output goes first, as the banner is written straight to
    // stdout.
    flush_output();
    print_banner(stdout);
    std::fputs("Enter your program and type RETURN twice when done.\n\n"
               "Your program will execute immediately and CANNOT BE SAVED;\n"
               "create your program with an EXTERNAL EDITOR, if you want to keep it.\n"
               "See the documentation for more information.\n\n",
               stdout);
    // The text has to be visible before the interpreter starts to wait for typed lines.
    std::fflush(stdout);
}

}  // namespace

// The global symbol comes last because get_sym needs the list that pushsymlist sets up.
void initialize() {
    reset_diagnostics();
    pushsymlist();
    init_stack();
    init_commands();
    get_sym("main.vekos$", SYM_STRING, ADD_GLOBAL)->text = "BeOS";
}

// Turns the source into commands. A lower errorlevel is a graver one, so "errorlevel > ERROR"
// means that nothing as bad as an error has been reported yet.
void compile_main_program() {
    program_state = STATE_COMPILING;
    reset_compiler();
    // A null pointer stands for a program that is typed in; otherwise the scanner gets
    // program_text.
    open_main(interactive ? nullptr : &program_text, main_file_name);
    // Reports the failure only if no error has been reported already, so that a syntax error is
    // not followed by a second message.
    if (yyparse() != 0 && errorlevel > ERROR) error(ERROR, "Couldn't parse program");
    forget_kept_texts();
    if (errorlevel > ERROR) create_docu_array();
    // Added even after errors, and after the docu array, so that cEND closes the command list.
    add_command(cEND);
}

// With min at 0 or above, `word` must be a beginning of `option` at least min characters long: for
// "-version" and 2, "-ver" matches, "-" is too short and "-versions" too long. A negative min
// compares just the first -min characters and ignores what follows them.
bool equal(const char* option, const char* word, int min) {
    if (word[0] == '-' && word[1] == '-' && word[2]) ++word;
    if (min < 0) return std::strncmp(option, word, static_cast<size_t>(-min)) == 0;
    size_t length = std::strlen(word);
    return static_cast<int>(length) >= min && std::strncmp(option, word, length) == 0;
}

// Runs the phases in order: arguments, initialisation, compilation, then binding, checking or
// execution. Returns the exit code where end_it has not ended the run before.
int mmain(int argc, char** argv) {
    on_interpreter_thread = true;
    program_state = STATE_STARTING;
    // Set before the arguments are parsed; later it would undo -infolevel.
    infolevel = WARNING;
    library_path.clear();
    interpreter_path = find_interpreter(argc > 0 ? argv[0] : "vek");
    std::string bound_program;
    // Must come before parse_arguments, which takes all words as program arguments when is_bound
    // is set and takes its source from bound_program.
    is_bound = isbound(bound_program);
    parse_arguments(argc, argv, bound_program);
    // Removes one separator only: "lib/" becomes "lib", but "lib//" becomes "lib/".
    if (!library_path.empty() && (library_path.back() == '/' || library_path.back() == '\\')) library_path.pop_back();

    // The clock starts after parse_arguments, so reading the program file is not part of the
    // compilation time.
    compilation_start = std::chrono::steady_clock::now();
    error(DEBUG, "this is vek 1.0");
    initialize();
    program_state = STATE_INITIALISED;
    error(NOTE, "calling parser/compiler");
    // Has to precede compilation, which is what reads the typed program.
    if (interactive) print_interactive_banner();

    compile_main_program();
    if (infolevel >= NOTE) error(NOTE, format("read %d line(s) and generated %d command(s)", flex_line, commandcount));
    compilation_end = std::chrono::steady_clock::now();

    if (!to_bind.empty()) {
        // A program that did not compile is not bound.
        if (errorlevel > ERROR && mybind(to_bind))
            error(INFO, format("Successfully bound '%s' and '%s' into '%s'", interpreter_path.c_str(), main_file_name.c_str(),
                               to_bind.c_str()));
        else
            error(ERROR, format("could not bind '%s' and '%s' into '%s'", interpreter_path.c_str(), main_file_name.c_str(),
                                to_bind.c_str()));
        // Binding ends here whether it worked or not; the program itself is not run.
        end_it();
    }
    // -check stops here even if the program compiled without errors, and with -check the line
    // "Program not executed" is not shown.
    if (errorlevel <= ERROR || check_compat) {
        program_state = STATE_FINISHED;
        if (check_compat) {
            flush_output();
            std::printf("Check for possible compatibility problems done\n"
                        "Program will not be executed, %d possible problem(s) reported\n",
                        warning_count);
        } else {
            error(ERROR, "Program not executed");
        }
        // Still goes through finish, so the closing notes appear and close_run supplies the exit
        // code.
        return finish();
    }
    // Reached only by a program that is about to run: it compiled without errors and neither -bind
    // nor -check was given.
    link_run_path();
    int status = 0;
    // A host, when one is set, may take over the run: true means that it has called
    // execute_and_finish and left the exit code in status. It must return false only if it has not
    // run the program, since the line below then runs it on this thread.
    if (execution_host && execution_host(execute_and_finish, status)) return status;
    return execute_and_finish();
}
