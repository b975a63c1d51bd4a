# Files: numbered lines written to a file, then read back item by item.
with open("lines.txt", "w") as out:
    for i in range(1, 200001):
        out.write("line " + str(i) + " " + str((i * 7) % 1000) + "\n")
total = 0
lines = 0
with open("lines.txt") as source:
    for line in source:
        word, a, b = line.split()
        a, b = int(a), int(b)
        total = total + b + len(word)
        lines += 1
print(lines)
print(total)
