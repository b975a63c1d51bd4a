# Formatted printing to a file: a counter and a quarter-step value per line.
with open("format.out", "w") as out:
    for i in range(1, 800001):
        print(f"{i:7d} {i * 0.25 - 50000:9.2f}", file=out)
    print(out.tell())
