# while loops on compound conditions, with and, or, not, division and modulo: the Collatz
# sequences of the first numbers, counting the long ones among those that are not multiples of 3.
# Python has no repeat loop: the test after the pass breaks out of a while True.
limit = 20000
found = 0
longest = 0
n = 1
while n <= limit and found >= 0:
    m = n
    steps = 0
    while True:
        if m % 2 == 0:
            m = m / 2
        else:
            m = 3 * m + 1
        steps += 1
        if m == 1 or steps > 1000:
            break
    if steps > 100 and not (n % 3 == 0):
        found += 1
    if steps > longest:
        longest = steps
    n += 1
print(found)
print(longest)
