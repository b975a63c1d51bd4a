#include "engine/path_counts.h"

#ifdef VEK_PATH_COUNTS
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/lowered_listing.h"

bool operation_fell_back = false;

namespace {

constexpr bool HAS_FALLBACK[OPERATION_KINDS] = {
#define VEK_OPERATION(kind, effect, target, paths, description) VEK_PATHS_##paths,
#define VEK_PATHS_FALLBACK true
#define VEK_PATHS_SINGLE false
#include "engine/operations.def"
#undef VEK_OPERATION
#undef VEK_PATHS_FALLBACK
#undef VEK_PATHS_SINGLE
};

long fast_runs[OPERATION_KINDS];
long fallback_runs[OPERATION_KINDS];
int running = -1;  // the kind of the operation whose run is not counted yet

void close_run() {
    if (running < 0) return;
    if (!operation_fell_back) {
        ++fast_runs[running];
    } else if (HAS_FALLBACK[running]) {
        ++fallback_runs[running];
    } else {
        std::fprintf(stderr, "vek: operation %s fell back, but operations.def gives it one path\n",
                     operation_name(static_cast<OperationKind>(running)));
        std::abort();
    }
    operation_fell_back = false;
    running = -1;
}

}  // namespace

// One line per kind that ran: its name, FALLBACK or SINGLE, and its counts; all in one write, so
// that processes appending to the same file at once do not mix their lines.
PathCountsAtEnd::~PathCountsAtEnd() {
    close_run();
    const char* file = std::getenv("VEK_PATH_COUNTS_FILE");
    if (!file) return;
    std::string lines;
    for (int kind = 0; kind < OPERATION_KINDS; ++kind) {
        if (!fast_runs[kind] && !fallback_runs[kind]) continue;
        lines += std::string(operation_name(static_cast<OperationKind>(kind))) + (HAS_FALLBACK[kind] ? " FALLBACK " : " SINGLE ") +
                 std::to_string(fast_runs[kind]) + " " + std::to_string(fallback_runs[kind]) + "\n";
    }
    int out = ::open(file, O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (out < 0) return;
    if (::write(out, lines.data(), lines.size()) < 0) std::perror(file);
    ::close(out);
}

void count_operation(OperationKind kind) {
    close_run();
    running = kind;
}
#endif
