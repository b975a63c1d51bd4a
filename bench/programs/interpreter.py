# A small interpreter: a program of opcodes in a list, run by a loop that dispatches each opcode
# through a list of functions.
code = [0, 1, 2, 3, 1, 4, 5, 6, 1, 2, 7, 8]
stack = [0] * 17
sp = pc = acc = counted = steps = op = 0
pc = 1


def do_push():
    global sp
    sp += 1
    stack[sp] = op + counted


def do_add():
    global sp
    sp -= 1
    stack[sp] = (stack[sp] + stack[sp + 1]) % 1000003


def do_dup():
    global sp
    sp += 1
    stack[sp] = stack[sp - 1]


def do_mod():
    global sp
    sp -= 1
    stack[sp] = stack[sp] % stack[sp + 1]


def do_skip():
    global sp, pc
    if stack[sp] == 0:
        pc += 1
    sp -= 1


def do_drop():
    global sp
    if sp > 1:
        sp -= 1


def do_count():
    global counted, acc
    counted += 1
    acc = (acc + stack[sp]) % 1000003


def do_loop():
    global pc
    pc = 1


routines = [None, do_push, do_add, do_dup, do_mod, do_skip, do_drop, do_count, do_loop]
while True:
    op = code[pc]
    pc += 1
    steps += 1
    routines[op]()
    if counted >= 100000:
        break
print(steps, acc, stack[1])
