# Writing 800 000 lines, three items each, then reading them back.
with open("lines.txt", "w") as out:
    for i in range(1, 800001):
        print("record ", i, " of the run", sep="", file=out)
lines = 0
total = 0
with open("lines.txt") as source:
    for line in source:
        total += len(line) - 1
        lines += 1
print(lines)
print(total)
