REM Numeric built-ins: a sum over SIN, COS, SQR, EXP, LOG, INT, ABS, the fraction, and the smaller
REM and larger of two numbers, which this BASIC writes as IF.
total = 0
FOR i = 1 TO 600000
  x = i / 1000
  total = total + SIN(x) * COS(x) + SQR(x) - LOG(x + 1) + EXP(-x) + INT(x) - ABS(x - 100)
  IF x < 50 THEN smaller = x ELSE smaller = 50
  IF x > 150 THEN larger = x ELSE larger = 150
  total = total + (x - INT(x)) + smaller + larger
NEXT i
PRINT INT(total)
SYSTEM
