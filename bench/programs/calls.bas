REM Many small subroutine calls with string arguments.
total = 0
FOR i = 1 TO 300000
  total = total + weigh(wrap$(LEFT$("abcdefgh", i MOD 8)), "xy")
NEXT i
PRINT total
SYSTEM

FUNCTION wrap$(text$)
  wrap$ = "[" + text$ + "]"
END FUNCTION

FUNCTION weigh(first$, second$)
  weigh = LEN(first$) * 2 + LEN(second$)
END FUNCTION
