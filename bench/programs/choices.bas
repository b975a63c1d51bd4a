REM Choices: an IF/ELSEIF chain, then a SELECT CASE. Its cases do not fall through, so each
REM CASE does the work of its case and of those it falls into.
total = 0
FOR i = 1 TO 1000000
  d = i MOD 10
  IF d < 2 THEN
    total = total + 1
  ELSEIF d < 4 THEN
    total = total + 3
  ELSEIF d < 6 THEN
    total = total + 5
  ELSEIF d = 6 THEN
    total = total - 2
  ELSE
    total = total + d
  END IF
  SELECT CASE i MOD 6
  CASE 0
    total = total + 10
    total = total + 1
  CASE 1
    total = total + 1
  CASE 2 TO 3
    total = total + 2
  CASE 4
    total = total - 1
    total = total + 7
  CASE ELSE
    total = total + 7
  END SELECT
NEXT i
PRINT total
SYSTEM
