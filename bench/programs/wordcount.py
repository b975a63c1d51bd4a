# Word frequencies: words drawn from a vocabulary by a linear congruence, counted in a table of
# the distinct words seen so far, found by a search through a list of strings.
vocabulary = ["the", "of", "and", "to", "in", "is", "it", "that", "was", "for", "on", "are", "with",
              "as", "his", "they", "be", "at", "one", "have", "this", "from", "or", "had", "by"]
seen, counts = [], []
seed = 12345
for n in range(300000):
    seed = (seed * 1103 + 12345) % 65536
    word = vocabulary[seed % 25]
    found = -1
    for k in range(len(seen)):
        if seen[k] == word:
            found = k
            break
    if found < 0:
        seen.append(word)
        counts.append(0)
        found = len(seen) - 1
    counts[found] += 1
total = 0
for k in range(len(seen)):
    total += counts[k] * len(seen[k]) * (k + 1)
print(len(seen), total)
