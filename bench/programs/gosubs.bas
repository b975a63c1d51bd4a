REM GOTO and GOSUB: a loop made of a label and a jump back to it, calling a routine by GOSUB.
total = 0
i = 0
again:
i = i + 1
GOSUB tally
IF i < 3000000 THEN GOTO again
PRINT total
SYSTEM

tally:
IF i MOD 3 = 0 THEN
  total = total + 3
ELSE
  total = total + 1
END IF
RETURN
