# Tally: one list element updated per pass, its index computed from the pass.
counts = [0] * 100
for i in range(1, 3000001):
    counts[(i * 7) % 100] = counts[(i * 7) % 100] + i % 7
total = 0
for i in range(100):
    total += counts[i] * i
print(total)
