REM Formatted printing to a file: a counter and a quarter-step value per line.
OPEN "format.out" FOR OUTPUT AS #1
FOR i = 1 TO 800000
  PRINT #1, USING "####### ######.##"; i, i * 0.25 - 50000
NEXT i
CLOSE #1
OPEN "format.out" FOR INPUT AS #1
PRINT LOF(1)
CLOSE #1
SYSTEM
