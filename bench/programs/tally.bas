REM Tally: one array element updated per pass, its index computed from the pass.
DIM counts(99)
FOR i = 1 TO 3000000
  counts((i * 7) MOD 100) = counts((i * 7) MOD 100) + i MOD 7
NEXT i
total = 0
FOR i = 0 TO 99
  total = total + counts(i) * i
NEXT i
PRINT total
SYSTEM
