REM Two-dimensional arrays: the product of two square matrices, then a weighted sum of it.
n = 150
DIM a(n, n), b(n, n), c(n, n)
FOR i = 1 TO n
  FOR j = 1 TO n
    a(i, j) = (i + 2 * j) MOD 7 - 2
    b(i, j) = (i * j) MOD 5 + 1
  NEXT j
NEXT i
FOR i = 1 TO n
  FOR j = 1 TO n
    s = 0
    FOR k = 1 TO n
      s = s + a(i, k) * b(k, j)
    NEXT k
    c(i, j) = s
  NEXT j
NEXT i
total = 0
FOR i = 1 TO n
  FOR j = 1 TO n
    total = total + c(i, j) * ((i + 2 * j) MOD 3)
  NEXT j
NEXT i
PRINT total
SYSTEM
