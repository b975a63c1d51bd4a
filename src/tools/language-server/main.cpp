// vek-language-server: the Language Server Protocol on standard input and output, or with --check
// the same findings for files on the command line.
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "check_command.h"
#include "language_server.h"

namespace {
constexpr char USAGE[] =
    "usage: vek-language-server            serve the Language Server Protocol on standard input and output\n"
    "       vek-language-server --check FILE...\n"
    "                                      print each file's findings as file:line:column: severity: text\n";
}

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--check") == 0) {
        if (argc == 2) {
            std::fputs(USAGE, stderr);
            return 2;
        }
        return check_files(argc - 2, argv + 2);
    }
    // Some clients start every server with --stdio, which is how this one serves anyway.
    if (argc >= 2 && std::strcmp(argv[1], "--stdio") != 0) {
        std::fprintf(stderr, "vek-language-server: unknown option '%s'\n%s", argv[1], USAGE);
        return 2;
    }
    MessageChannel channel(STDIN_FILENO, STDOUT_FILENO);
    return LanguageServer(channel).run();
}
