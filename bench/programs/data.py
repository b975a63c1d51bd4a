# data/read: the same table of numbers and words read again and again.
DATA = (
    3, "alpha", 14, "beta", 15, "gamma", 92, "delta", 65, "epsilon",
    35, "zeta", 89, "eta", 79, "theta", 32, "iota", 38, "kappa",
)

total = 0
for sweep in range(200000):
    items = iter(DATA)
    for item in range(10):
        number = next(items)
        name = next(items)
        total = total + number + len(name)
print(total)
