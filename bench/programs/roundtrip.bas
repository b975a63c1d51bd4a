REM Writing 800 000 lines with PRINT #, three items each, then reading them back with LINE INPUT #.
REM STR$ puts a blank before a positive number, which MID$ cuts off.
OPEN "lines.txt" FOR OUTPUT AS #1
FOR i = 1 TO 800000
  PRINT #1, "record "; MID$(STR$(i), 2); " of the run"
NEXT i
CLOSE #1
lines = 0
total = 0
OPEN "lines.txt" FOR INPUT AS #2
DO WHILE NOT EOF(2)
  LINE INPUT #2, text$
  total = total + LEN(text$)
  lines = lines + 1
LOOP
CLOSE #2
PRINT lines
PRINT total
SYSTEM
