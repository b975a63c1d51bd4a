REM An array sieve: the primes up to two million, one number per candidate.
size = 2000000
root = INT(SQR(size))
DIM composite(size)
primes = 0
FOR n = 2 TO size
  IF composite(n) = 0 THEN
    primes = primes + 1
    IF n <= root THEN
      FOR multiple = n * n TO size STEP n
        composite(multiple) = 1
      NEXT multiple
    END IF
  END IF
NEXT n
PRINT primes
SYSTEM
