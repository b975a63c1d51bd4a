# Choices: an if/elif chain, then the cases of a switch that fall through into the next, as
# Python writes them (match has no fall-through).
total = 0
for i in range(1, 1000001):
    d = i % 10
    if d < 2:
        total += 1
    elif d < 4:
        total += 3
    elif d < 6:
        total += 5
    elif d == 6:
        total -= 2
    else:
        total += d
    r = i % 6
    if r == 0:
        total += 10
    if r <= 1:
        total += 1
    elif r <= 3:
        total += 2
    else:
        if r == 4:
            total -= 1
        total += 7
print(total)
