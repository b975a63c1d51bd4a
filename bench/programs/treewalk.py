# A binary search tree in lists: keys inserted by walking down from the root, then the tree walked
# recursively, depth-first, many times, summing the keys weighted by their depth.
import sys

sys.setrecursionlimit(10000)
size = 20000
key, left, right = [0] * (size + 1), [0] * (size + 1), [0] * (size + 1)
count = 0
seed = 4321
for i in range(1, size + 1):
    seed = (seed * 1103 + 12345) % 1048576
    count += 1
    key[count] = seed
    if count > 1:
        node = 1
        while True:
            if seed < key[node]:
                if left[node] == 0:
                    left[node] = count
                    break
                node = left[node]
            else:
                if right[node] == 0:
                    right[node] = count
                    break
                node = right[node]


def walk(node, depth):
    if node == 0:
        return 0
    total = (key[node] % 1000) * depth
    return total + walk(left[node], depth + 1) + walk(right[node], depth + 1)


total = 0
for p in range(1, 16):
    total = (total + walk(1, p)) % 1000003
print(total)
