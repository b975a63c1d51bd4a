// A stand-in for vek in the runner's own tests: it shows what the runner gave it (arguments,
// working directory, environment, standard input) and ends the way its environment asks, so
// that each directive of the runner can be checked without depending on the interpreter.
//
//   PROBE_VALUE   printed when set
//   PROBE_STDERR  written as one line on standard error
//   PROBE_SLEEP   seconds to sleep before ending
//   PROBE_SIGNAL  signal number to end with
//   PROBE_EXIT    exit code (default 0)
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

int number_from(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) std::cout << "arg " << i << ": [" << argv[i] << "]\n";
    std::cout << "cwd: " << std::filesystem::current_path().filename().string() << "\n";
    if (const char* value = std::getenv("PROBE_VALUE")) std::cout << "PROBE_VALUE=[" << value << "]\n";
    for (std::string line; std::getline(std::cin, line);) std::cout << "stdin: [" << line << "]\n";
    std::cout << "stdin: end" << std::endl;
    if (const char* message = std::getenv("PROBE_STDERR")) std::cerr << message << std::endl;
    if (int seconds = number_from("PROBE_SLEEP")) sleep(static_cast<unsigned>(seconds));
    if (int signal_number = number_from("PROBE_SIGNAL")) std::raise(signal_number);
    return number_from("PROBE_EXIT");
}
