REM WHILE and DO loops on compound conditions, with AND, OR, NOT, division and MOD: the Collatz
REM sequences of the first numbers, counting the long ones among those that are not multiples
REM of 3. DO ... LOOP UNTIL is the loop tested after each pass.
limit = 20000
found = 0
longest = 0
n = 1
WHILE n <= limit AND found >= 0
  m = n
  steps = 0
  DO
    IF m MOD 2 = 0 THEN
      m = m / 2
    ELSE
      m = 3 * m + 1
    END IF
    steps = steps + 1
  LOOP UNTIL m = 1 OR steps > 1000
  IF steps > 100 AND NOT (n MOD 3 = 0) THEN
    found = found + 1
  END IF
  IF steps > longest THEN
    longest = steps
  END IF
  n = n + 1
WEND
PRINT found
PRINT longest
SYSTEM
