# A loop and a routine: Python has neither goto nor gosub, so the loop is a while loop and the
# routine a function without arguments.
total = 0
i = 0


def tally():
    global total
    if i % 3 == 0:
        total += 3
    else:
        total += 1


while True:
    i += 1
    tally()
    if not i < 3000000:
        break
print(total)
