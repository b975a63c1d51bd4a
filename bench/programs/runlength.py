# Run-length encodes a generated text of 110,076 characters and decodes it again.
seed = 3
parts = []
for i in range(20000):
    seed = (seed * 1103 + 12345) % 65536
    parts.append("aaaabbbccd"[:seed % 10 + 1])
text = "".join(parts)
coded = []
i, n = 0, len(text)
while i < n:
    c = text[i]
    j = i
    while j < n - 1 and text[j + 1] == c:
        j += 1
    coded.append(str(j - i + 1) + c)
    i = j + 1
coded = "".join(coded)
decoded = []
count = 0
for c in coded:
    if "0" <= c <= "9":
        count = count * 10 + int(c)
    else:
        decoded.append(c * count)
        count = 0
decoded = "".join(decoded)
print(len(text), len(coded), 1 if decoded == text else 0)
