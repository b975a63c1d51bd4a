# Backtracking: the solutions of the n-queens problem. A recursive function places one queen per
# row and marks the columns and diagonals it takes in lists.
size = 11
used = [0] * (size + 1)
rising = [0] * (2 * size + 1)
falling = [0] * (2 * size + 1)
solutions = 0


def place(row):
    global solutions
    if row > size:
        solutions += 1
        return
    for col in range(1, size + 1):
        if used[col] == 0 and rising[row + col] == 0 and falling[row - col + size] == 0:
            used[col] = rising[row + col] = falling[row - col + size] = 1
            place(row + 1)
            used[col] = rising[row + col] = falling[row - col + size] = 0


place(1)
print(solutions)
