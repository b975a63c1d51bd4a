REM Nested numeric loops with a test inside: lattice points inside a quarter circle.
size = 1200
limit = size * size
inside = 0
FOR x = 1 TO size
  FOR y = 1 TO size
    IF x * x + y * y <= limit THEN
      inside = inside + 1
    END IF
  NEXT y
NEXT x
PRINT inside
SYSTEM
