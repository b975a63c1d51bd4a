# Nested numeric loops with a test inside: lattice points inside a quarter circle.
size = 1200
limit = size * size
inside = 0
for x in range(1, size + 1):
    for y in range(1, size + 1):
        if x * x + y * y <= limit:
            inside = inside + 1
print(inside)
