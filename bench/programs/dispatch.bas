REM Dispatch: the eight cases of a switch as SELECT CASE; case 3 also does the work of case 4,
REM which it falls into (SELECT CASE does not fall through).
total = 0
FOR i = 1 TO 3000000
  SELECT CASE (i * 7) MOD 8
  CASE 0
    total = total + 3
  CASE 1
    total = total - 1
  CASE 2
    total = total + 5
  CASE 3
    total = total + 2 + 1
  CASE 4
    total = total + 1
  CASE 5
    total = total - 2
  CASE 6
    total = total + 4
  CASE ELSE
    total = total + 6
  END SELECT
NEXT i
PRINT total
SYSTEM
