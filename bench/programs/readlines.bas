REM Reading a text file by lines: a block of 100 lines written 2000 times (10 MB), then every
REM line read back with LINE INPUT #. The block is kept as an array of lines, printed one by one.
DIM block$(100)
words$ = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda"
FOR j = 1 TO 100
  block$(j) = "entry " + MID$(STR$(j), 2) + ": " + LEFT$(words$, 20 + (j * 7) MOD 40)
NEXT j
OPEN "text.txt" FOR OUTPUT AS #1
FOR i = 1 TO 2000
  FOR j = 1 TO 100
    PRINT #1, block$(j)
  NEXT j
NEXT i
CLOSE #1
lines = 0
total = 0
OPEN "text.txt" FOR INPUT AS #2
DO WHILE NOT EOF(2)
  LINE INPUT #2, text$
  total = total + LEN(text$)
  lines = lines + 1
LOOP
CLOSE #2
PRINT lines
PRINT total
SYSTEM
