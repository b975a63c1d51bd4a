# Calls with an array parameter: a small function reads one element of the list it is passed.
weights = [(i * 7) % 13 for i in range(100)]


def weighed(values, i):
    return values[i % 100] + 1


total = 0
for i in range(1, 3000001):
    total += weighed(weights, i)
print(total)
