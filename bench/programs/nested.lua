-- Nested loops with modulo and an if/else inside: the pairs of numbers whose product leaves 3
-- when divided by 7, and the others.
local hits = 0
local misses = 0
for i = 1, 2000 do
  for j = 1, 2000 do
    if (i * j) % 7 == 3 then
      hits = hits + 1
    else
      misses = misses + 2
    end
  end
end
print(hits)
print(misses)
