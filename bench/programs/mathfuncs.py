# Numeric built-ins: a sum over sin, cos, sqrt, exp, log, floor, abs, the fraction, min and max.
from math import cos, exp, floor, log, sin, sqrt

total = 0
for i in range(1, 600001):
    x = i / 1000
    total = total + sin(x) * cos(x) + sqrt(x) - log(x + 1) + exp(-x) + floor(x) - abs(x - 100)
    total = total + (x - floor(x)) + min(x, 50) + max(x, 150)
print(floor(total))
