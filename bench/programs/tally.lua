-- Tally: one table element updated per pass, its index computed from the pass.
local counts = {}
for i = 0, 99 do counts[i] = 0 end
for i = 1, 3000000 do
  counts[(i * 7) % 100] = counts[(i * 7) % 100] + i % 7
end
local total = 0
for i = 0, 99 do
  total = total + counts[i] * i
end
print(total)
