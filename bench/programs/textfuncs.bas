REM String built-ins: numbers turned into text and back, upper case, searching, and a line split
REM into its words. STR$ puts a blank before a positive number, which MID$ cuts off; there is no
REM upper case and no splitting function, so both are loops over the characters.
DIM words$(10)
total = 0
FOR i = 1 TO 200000
  line$ = "item " + MID$(STR$(i), 2) + " of " + MID$(STR$(i MOD 97), 2) + " left"
  count = 0
  start = 1
  DO
    blank = INSTR(start, line$ + " ", " ")
    IF blank > start THEN
      count = count + 1
      words$(count) = MID$(line$, start, blank - start)
    END IF
    start = blank + 1
  LOOP UNTIL start > LEN(line$)
  upper$ = ""
  FOR k = 1 TO LEN(line$)
    c = ASC(MID$(line$, k, 1))
    IF c >= 97 AND c <= 122 THEN c = c - 32
    upper$ = upper$ + CHR$(c)
  NEXT k
  total = total + count + VAL(words$(4)) + INSTR(upper$, "OF") + LEN(words$(2))
NEXT i
PRINT total
SYSTEM
