# Reading a text file by lines: a block of 100 lines written 2000 times (10 MB), then every
# line read back.
words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda"
block = "".join(f"entry {j}: {words[:20 + (j * 7) % 40]}\n" for j in range(1, 101))
with open("text.txt", "w") as out:
    for i in range(2000):
        out.write(block)
lines = 0
total = 0
with open("text.txt") as source:
    for line in source:
        total += len(line) - 1
        lines += 1
print(lines)
print(total)
