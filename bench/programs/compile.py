# Functions compiled at run time, one exec each, then every one of them called once.
n = 10000
functions = {}
for i in range(1, n + 1):
    exec(f"def f{i}(a):\n    return a + {i}\n", functions)
total = 0
for i in range(1, n + 1):
    total += functions[f"f{i}"](i)
print(total)
