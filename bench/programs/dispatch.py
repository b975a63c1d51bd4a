# Dispatch: the eight cases of a switch as Python writes them, an if/elif chain (match has no
# fall-through); case 3 also does the work of case 4, which it falls into.
total = 0
for i in range(1, 3000001):
    c = (i * 7) % 8
    if c == 0:
        total += 3
    elif c == 1:
        total -= 1
    elif c == 2:
        total += 5
    elif c == 3:
        total += 2 + 1
    elif c == 4:
        total += 1
    elif c == 5:
        total -= 2
    elif c == 6:
        total += 4
    else:
        total += 6
print(total)
