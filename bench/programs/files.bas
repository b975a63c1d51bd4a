REM Files: numbered lines written to a file, then read back line by line; the items are cut out
REM with INSTR. STR$ puts a blank before a positive number, which MID$ cuts off.
OPEN "lines.txt" FOR OUTPUT AS #1
FOR i = 1 TO 200000
  PRINT #1, "line " + MID$(STR$(i), 2) + " " + MID$(STR$((i * 7) MOD 1000), 2)
NEXT i
CLOSE #1
total = 0
lines = 0
OPEN "lines.txt" FOR INPUT AS #2
DO WHILE NOT EOF(2)
  LINE INPUT #2, text$
  first = INSTR(text$, " ")
  second = INSTR(first + 1, text$, " ")
  word$ = MID$(text$, 1, first - 1)
  a = VAL(MID$(text$, first + 1, second - first - 1))
  b = VAL(MID$(text$, second + 1))
  total = total + b + LEN(word$)
  lines = lines + 1
LOOP
CLOSE #2
PRINT lines
PRINT total
SYSTEM
