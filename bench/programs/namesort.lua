-- Sorts 3,000 generated names with an insertion sort on a table of strings.
local n = 3000
local name = {}
local seed = 9
for i = 1, n do
  local w = {}
  for k = 1, 6 do
    seed = (seed * 1103 + 12345) % 65536
    w[#w + 1] = string.char(97 + seed % 26)
  end
  name[i] = table.concat(w)
end
for i = 2, n do
  local v = name[i]
  local j = i - 1
  while j >= 1 and name[j] > v do
    name[j + 1] = name[j]
    j = j - 1
  end
  name[j + 1] = v
end
print(name[1] .. " " .. name[n // 2] .. " " .. name[n])
