REM String building and slicing: a ten-letter word per pass, then pieces of it glued together.
total = 0
FOR i = 1 TO 100000
  word$ = ""
  FOR j = 0 TO 9
    word$ = word$ + CHR$(97 + (i + j * 7) MOD 26)
  NEXT j
  glued$ = MID$(word$, 3, 4) + LEFT$(word$, 2) + RIGHT$(word$, 3)
  total = total + ASC(MID$(glued$, 5, 1)) + LEN(glued$)
NEXT i
PRINT total
SYSTEM
