# Nested loops with modulo and an if/else inside: the pairs of numbers whose product leaves 3 when
# divided by 7, and the others.
hits = 0
misses = 0
for i in range(1, 2001):
    for j in range(1, 2001):
        if (i * j) % 7 == 3:
            hits += 1
        else:
            misses += 2
print(hits)
print(misses)
