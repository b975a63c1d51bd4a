-- A small interpreter: a program of opcodes in a table, run by a loop that dispatches each
-- opcode through a table of functions.
local code = {1, 2, 3, 1, 4, 5, 6, 1, 2, 7, 8}
local stack = {}
for i = 0, 16 do stack[i] = 0 end
local sp, pc, acc, counted, steps, op = 0, 1, 0, 0, 0, 0
local routines = {
  function() sp = sp + 1; stack[sp] = op + counted end,
  function() sp = sp - 1; stack[sp] = (stack[sp] + stack[sp + 1]) % 1000003 end,
  function() sp = sp + 1; stack[sp] = stack[sp - 1] end,
  function() sp = sp - 1; stack[sp] = stack[sp] % stack[sp + 1] end,
  function() if stack[sp] == 0 then pc = pc + 1 end; sp = sp - 1 end,
  function() if sp > 1 then sp = sp - 1 end end,
  function() counted = counted + 1; acc = (acc + stack[sp]) % 1000003 end,
  function() pc = 1 end,
}
repeat
  op = code[pc]
  pc = pc + 1
  steps = steps + 1
  routines[op]()
until counted >= 100000
print(steps .. " " .. acc .. " " .. stack[1])
