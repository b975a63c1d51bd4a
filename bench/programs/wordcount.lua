-- Word frequencies: words drawn from a vocabulary by a linear congruence, counted in a table of
-- the distinct words seen so far, found by a search through a table of strings.
local vocabulary = {"the", "of", "and", "to", "in", "is", "it", "that", "was", "for", "on", "are", "with",
  "as", "his", "they", "be", "at", "one", "have", "this", "from", "or", "had", "by"}
local seen, counts = {}, {}
local distinct = 0
local seed = 12345
for n = 1, 300000 do
  seed = (seed * 1103 + 12345) % 65536
  local word = vocabulary[seed % 25 + 1]
  local found = -1
  for k = 0, distinct - 1 do
    if seen[k] == word then found = k break end
  end
  if found < 0 then
    seen[distinct] = word
    counts[distinct] = 0
    found = distinct
    distinct = distinct + 1
  end
  counts[found] = counts[found] + 1
end
local total = 0
for k = 0, distinct - 1 do
  total = total + counts[k] * #seen[k] * (k + 1)
end
print(distinct .. " " .. total)
