REM Nested loops with MOD and an IF/ELSE inside: the pairs of numbers whose product leaves 3 when
REM divided by 7, and the others.
hits = 0
misses = 0
FOR i = 1 TO 2000
  FOR j = 1 TO 2000
    IF (i * j) MOD 7 = 3 THEN
      hits = hits + 1
    ELSE
      misses = misses + 2
    END IF
  NEXT j
NEXT i
PRINT hits
PRINT misses
SYSTEM
