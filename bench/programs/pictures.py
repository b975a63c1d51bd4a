# Formatted printing with three pictures per line into a file.
with open("pictures.out", "w") as out:
    for i in range(1, 400001):
        print(f"{(i % 80000) * 0.125 - 5000:9.3f} {i * 2.25:12,.2f} {(i % 1000) / 16:8.4f}", file=out)
    print(out.tell())
