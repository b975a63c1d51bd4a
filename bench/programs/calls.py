# Many small subroutine calls with string arguments.
def wrap(text):
    return "[" + text + "]"


def weigh(first, second):
    return len(first) * 2 + len(second)


total = 0
for i in range(1, 300001):
    total = total + weigh(wrap("abcdefgh"[: i % 8]), "xy")
print(total)
