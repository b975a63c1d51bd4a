/*
 * Fills eleven function pointers from the shared math library on first use. Each starts at its own
 * instance of a loading stub; whichever stub runs first has load_all replace all of them, so later
 * calls through any pointer reach the library directly.
 */
#include "engine/math_library.h"

#include <dlfcn.h>

#include <string>
#include <utility>

#include "engine/diagnostics.h"

namespace math_library {

namespace {

void load_all();

// What every pointer holds until the library is loaded: load it, then call the real function.
template <auto* slot, typename... Arguments>
double load_then_call(Arguments... arguments) {
    load_all();
    // The slot is read again after the load: if sin(0.5) comes first, it now holds the library's
    // sin and no longer this stub.
    return (*slot)(arguments...);
}

}  // namespace

Unary sin = load_then_call<&sin, double>;
Unary cos = load_then_call<&cos, double>;
Unary tan = load_then_call<&tan, double>;
Unary asin = load_then_call<&asin, double>;
Unary acos = load_then_call<&acos, double>;
Unary atan = load_then_call<&atan, double>;
Unary exp = load_then_call<&exp, double>;
Unary log = load_then_call<&log, double>;
Binary atan2 = load_then_call<&atan2, double, double>;
Binary pow = load_then_call<&pow, double, double>;
Binary fmod = load_then_call<&fmod, double, double>;

namespace {

constexpr const char* library_file = "libm.so.6";

template <typename Function>
void look_up(void* library, Function* slot, const char* name) {
    void* address = dlsym(library, name);
    if (!address) error(FATAL, std::string("Can not load the math library: ") + library_file + " lacks " + name);
    *slot = reinterpret_cast<Function>(address);
}

void load_all() {
    // The handle stays open, since the pointers lead into the library from here on.
    void* library = dlopen(library_file, RTLD_NOW | RTLD_LOCAL);
    if (!library) error(FATAL, std::string("Can not load the math library: ") + dlerror());
    // A pointer left out of both tables would keep its stub, which would then call itself without
    // end.
    const std::pair<Unary*, const char*> unary[] = {
        {&sin, "sin"}, {&cos, "cos"}, {&tan, "tan"}, {&asin, "asin"},
        {&acos, "acos"}, {&atan, "atan"}, {&exp, "exp"}, {&log, "log"},
    };
    for (auto [slot, name] : unary) look_up(library, slot, name);
    const std::pair<Binary*, const char*> binary[] = {{&atan2, "atan2"}, {&pow, "pow"}, {&fmod, "fmod"}};
    for (auto [slot, name] : binary) look_up(library, slot, name);
}

}  // namespace

}  // namespace math_library
