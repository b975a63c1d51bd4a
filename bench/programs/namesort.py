# Sorts 3,000 generated names with an insertion sort on a list of strings.
n = 3000
name = [""] * (n + 1)
seed = 9
for i in range(1, n + 1):
    w = []
    for k in range(6):
        seed = (seed * 1103 + 12345) % 65536
        w.append(chr(97 + seed % 26))
    name[i] = "".join(w)
for i in range(2, n + 1):
    v = name[i]
    j = i - 1
    while j >= 1 and name[j] > v:
        name[j + 1] = name[j]
        j -= 1
    name[j + 1] = v
print(name[1] + " " + name[n // 2] + " " + name[n])
