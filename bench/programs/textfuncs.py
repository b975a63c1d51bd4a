# String built-ins: numbers turned into text and back, upper case, searching, and a line split
# into its words.
total = 0
for i in range(1, 200001):
    line = "item " + str(i) + " of " + str(i % 97) + " left"
    words = line.split()
    total = total + len(words) + int(words[3]) + (line.upper().find("OF") + 1) + len(words[1])
print(total)
