# An array sieve: the primes up to two million, one number per candidate.
import math

size = 2000000
root = math.isqrt(size)
composite = [0] * (size + 1)
primes = 0
for n in range(2, size + 1):
    if composite[n] == 0:
        primes = primes + 1
        if n <= root:
            for multiple in range(n * n, size + 1, n):
                composite[multiple] = 1
print(primes)
