# String building and slicing: a ten-letter word per pass, then pieces of it glued together.
total = 0
for i in range(1, 100001):
    word = ""
    for j in range(10):
        word = word + chr(97 + (i + j * 7) % 26)
    glued = word[2:6] + word[:2] + word[-3:]
    total = total + ord(glued[4]) + len(glued)
print(total)
