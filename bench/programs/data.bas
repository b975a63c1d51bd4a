REM data/read: the same table of numbers and words read again and again.
DATA 3, "alpha", 14, "beta", 15, "gamma", 92, "delta", 65, "epsilon"
DATA 35, "zeta", 89, "eta", 79, "theta", 32, "iota", 38, "kappa"

total = 0
FOR sweep = 1 TO 200000
  RESTORE
  FOR item = 1 TO 10
    READ number, name$
    total = total + number + LEN(name$)
  NEXT item
NEXT sweep
PRINT total
SYSTEM
