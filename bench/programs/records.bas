REM DATA, READ and RESTORE: a table of months read afresh from its label into arrays, year after
REM year, then summed.
DIM month$(12), days(12)
total = 0
FOR year = 1 TO 80000
  RESTORE months
  FOR m = 1 TO 12
    READ month$(m), days(m)
  NEXT m
  IF year MOD 4 = 0 THEN
    days(2) = 29
  END IF
  FOR m = 1 TO 12
    total = total + days(m) + LEN(month$(m))
  NEXT m
NEXT year
PRINT total
SYSTEM

months:
DATA "January", 31, "February", 28, "March", 31, "April", 30, "May", 31, "June", 30
DATA "July", 31, "August", 31, "September", 30, "October", 31, "November", 30, "December", 31
