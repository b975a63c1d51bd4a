// Arrays: dim, element access in its five modes, arraydim and arraysize, array references and
// array parameters of subroutines.
#include "engine/arrays.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "engine/command.h"
#include "engine/diagnostics.h"
#include "engine/labels.h"
#include "engine/stack.h"
#include "engine/symbols.h"
#include "engine/variables.h"
#include "frontend/library.h"

namespace {

// An allocation reports its size as an int, so one array's block is limited to what an int counts;
// a larger request is reported like any allocation that fails.
constexpr std::int64_t MAX_ARRAY_BYTES = INT_MAX;

bool is_write(int mode) { return mode == WRITE_NUMBER || mode == WRITE_STRING; }


// The index list is counted once, at the first execution, and kept in the command's args.
bool count_indices(Command* cmd, bool value_on_top) {
    if (cmd->args >= 0) return true;
    int count = count_args(value_on_top);
    if (count < 0) {
        error(ERROR, "only numerical indices allowed for arrays");
        return false;
    }
    cmd->args = count;
    return true;
}

// After a failed read the expression still gets a value of the right type.
void push_default(int mode) {
    if (mode == READ_NUMBER) push_number(0);
    else if (mode == READ_STRING || mode == SHARE_STRING) push_string("");
}

std::int64_t element_count(const Array& array) {
    std::int64_t count = 1;
    for (int i = 0; i < array.dimensions; ++i) count *= array.bounds[i];
    return count;
}

// Indices and bounds are both ordered last written first; the first index varies fastest.
std::int64_t ind_to_off(const int* indices, const Array& array) {
    std::int64_t offset = 0;
    std::int64_t stride = 1;
    for (int i = 0; i < array.dimensions; ++i) {
        offset += indices[i] * stride;
        stride *= array.bounds[i];
    }
    return offset;
}

void off_to_ind(std::int64_t offset, const Array& array, int* indices) {
    for (int i = 0; i < array.dimensions; ++i) {
        indices[i] = static_cast<int>(offset % array.bounds[i]);
        offset /= array.bounds[i];
    }
}

// A new array with the given bounds, every element empty or zero; none when it is too large.
Array* allocate_array(char type, int dimensions, const std::int64_t* bounds) {
    std::int64_t count = 1;
    std::int64_t element_size = type == 's' ? sizeof(std::string) : sizeof(double);
    for (int i = 0; i < dimensions; ++i) {
        count *= bounds[i];
        if (count * element_size > MAX_ARRAY_BYTES) {
            error(FATAL, format("Can't malloc %lld bytes of memory", static_cast<long long>(count * element_size)));
            return nullptr;
        }
    }
    Array* array = create_array(type, dimensions);
    for (int i = 0; i < dimensions; ++i) array->bounds[i] = static_cast<int>(bounds[i]);
    if (type == 's') array->strings.resize(count);
    else array->numbers.resize(static_cast<std::size_t>(count));
    return array;
}

// Moves every element of old to the element with the same indices in grown.
void move_elements(Array& old, Array& grown) {
    int indices[MAX_DIMENSIONS];
    std::int64_t count = element_count(old);
    for (std::int64_t offset = 0; offset < count; ++offset) {
        off_to_ind(offset, old, indices);
        std::int64_t target = ind_to_off(indices, grown);
        if (old.type == 's') grown.strings[target].swap(old.strings[offset]);
        else grown.numbers[target] = old.numbers[offset];
    }
}

}  // namespace

long long element_offset(const Array& array, const int* indices) {
    for (int i = 0; i < array.dimensions; ++i) {
        if (indices[i] < 0 || indices[i] >= array.bounds[i]) return -1;
    }
    return ind_to_off(indices, array);
}

Array* create_array(char type, int dimensions) {
    Array* array = new Array;
    array->type = type;
    array->dimensions = dimensions;
    return array;
}

void dim(Command* cmd) {
    if (!count_indices(cmd, false)) return;
    bool declared_local = std::islower(cmd->tag);
    Symbol* symbol = command_symbol(cmd, SYM_ARRAY, declared_local ? ADD_LOCAL : ADD_GLOBAL);
    if (search_label(cmd->name, MATCH_SUB | MATCH_SUBLINK)) {
        error(ERROR, format("array '%s()' conflicts with user subroutine", strip(cmd->name).c_str()));
        return;
    }
    int count = cmd->args;
    if (count > MAX_DIMENSIONS) {
        error(ERROR, "more than 10 indices");
        return;
    }
    Array* old = symbol->array;
    if (old && old->dimensions != count) {
        error(ERROR, format("cannot change dimension of '%s()' from %d to %d", strip(cmd->name).c_str(), old->dimensions,
                            count));
        return;
    }
    std::int64_t bounds[MAX_DIMENSIONS];
    bool grows = !old;
    for (int i = 0; i < count; ++i) {
        std::int64_t bound = static_cast<std::int64_t>(to_index(pop(stNUMBER)->value)) + 1;
        if (bound <= 1) {
            error(ERROR, format("array index %d is less or equal zero", count - i));
            return;
        }
        if (old && old->bounds[i] >= bound) bound = old->bounds[i];
        else grows = true;
        bounds[i] = bound;
    }
    pop(stFREE);
    if (!grows) return;  // dim never shrinks
    Array* grown = allocate_array(static_cast<char>(std::tolower(cmd->tag)), count, bounds);
    if (!grown) return;
    if (old) {
        move_elements(*old, *grown);
        delete old;
    }
    symbol->array = grown;
}

void doarray(Command* cmd) {
    int mode = cmd->tag;
    if (!cmd->symbol || !symbol_cached(cmd)) cache_symbol(cmd, command_symbol(cmd, SYM_ARRAY, SEARCH));
    Array* array = cmd->symbol ? cmd->symbol->array : nullptr;
    if (!array) {
        error(ERROR, format("'%s()' is neither array nor subroutine", strip(cmd->name).c_str()));
        push_default(mode);
        return;
    }
    if (cmd->args < 0 && !count_indices(cmd, is_write(mode))) {
        push_default(mode);
        return;
    }
    int count = cmd->args;
    if (count == 0 && !is_write(mode)) {
        // name() alone is the whole array, as passed to a subroutine.
        pop(stFREE);
        StackEntry* ref = push();
        ref->kind = mode == READ_NUMBER ? stNUMARRAYREF : stSTRINGARRAYREF;
        ref->text = cmd->name;
        return;
    }
    if (array->dimensions == 0) {
        error(ERROR, format("array parameter '%s()' has not been supplied", strip(cmd->name).c_str()));
        push_default(mode);
        return;
    }
    if (count != array->dimensions) {
        error(ERROR, format("%d indices supplied, %d expected for '%s()'", count, array->dimensions,
                            strip(cmd->name).c_str()));
        push_default(mode);
        return;
    }
    // The popped value stays readable until the next push.
    StackEntry* value = is_write(mode) ? pop(mode == WRITE_NUMBER ? stNUMBER : stSTRING) : nullptr;
    int indices[MAX_DIMENSIONS];
    for (int i = 0; i < count; ++i) {
        int index = to_index(pop(stNUMBER)->value);
        if (index < 0 || index >= array->bounds[i]) {
            error(ERROR, format("index %d (=%d) out of range", count - i, index));
            push_default(mode);
            return;
        }
        indices[i] = index;
    }
    pop(stFREE);
    std::int64_t offset = ind_to_off(indices, *array);
    switch (mode) {
        case READ_NUMBER: push_number(array->numbers[offset]); break;
        case WRITE_NUMBER: array->numbers[offset] = value->value; break;
        case READ_STRING: push_string(array->strings[offset]); break;
        case WRITE_STRING:
            // Swapping hands the element's old buffer to the spare stack entry.
            array->strings[offset].swap(value->text);
            break;
        case SHARE_STRING: {
            StackEntry* shared = push();
            shared->kind = stSTRING;
            shared->shared = &array->strings[offset];
            break;
        }
    }
}

void query_array(Command* cmd) {
    int wanted = cmd->type == cARRAYSIZE ? to_index(pop(stNUMBER)->value) : 0;
    StackEntry* ref = pop(stSTRING_OR_NUMBER_ARRAYREF);
    Symbol* symbol = get_sym(ref->text, SYM_ARRAY, SEARCH);
    if (!symbol || !symbol->array) {
        error(ERROR, format("array '%s()' is not defined", strip(ref->text).c_str()));
        push_number(0);
        return;
    }
    const Array& array = *symbol->array;
    if (cmd->type == cARRAYDIMENSION) {
        push_number(array.dimensions);
        return;
    }
    if (wanted < 1 || wanted > array.dimensions) {
        error(ERROR, format("only indices between 1 and %d allowed", array.dimensions));
        push_number(0);
        return;
    }
    // Bounds are kept last written first; arraysize counts from the first written index.
    push_number(array.bounds[array.dimensions - wanted] - 1);
}

void pusharrayref(Command* cmd) {
    StackEntry* ref = push();
    ref->kind = cmd->args;
    ref->text = cmd->name;
}

bool array_parameter_is_new(Command* cmd) {
    if (!command_symbol(cmd, SYM_ARRAY, SEARCH_LOCAL)) return true;
    error(ERROR, format("'%s()' already defined within this subroutine", strip(cmd->name).c_str()));
    return false;
}

Symbol* caller_array(Command* cmd) {
    StackEntry* ref = pop(cmd->args);
    // A default argument is a reference without a name: it names no array.
    return ref->text.empty() ? nullptr : get_sym(ref->text, SYM_ARRAY, SEARCH_CALLER);
}

void arraylink(Command* cmd) {
    if (!array_parameter_is_new(cmd)) return;
    Symbol* caller = caller_array(cmd);
    bind_array_parameter(cmd, command_symbol(cmd, SYM_ARRAY, ADD_LOCAL), caller);
}

void bind_empty_array_parameter(Command* cmd, Symbol* local) {
    if (infolevel >= DEBUG) error(DEBUG, "creating dummy array");
    // A symbol that a frame keeps from call to call may still be bound from the last one, or have
    // its placeholder already.
    local->link = nullptr;
    if (!local->array) local->array = create_array(cmd->args == stSTRINGARRAYREF ? 's' : 'd', 0);
    if (infolevel >= DEBUG) error(DEBUG, format("creating 0-dimensional dummy array '%s()'", strip(cmd->name).c_str()));
}
