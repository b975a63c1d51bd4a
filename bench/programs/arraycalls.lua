-- Calls with an array parameter: a small function reads one element of the table it is passed.
local weights = {}
for i = 0, 99 do
  weights[i] = (i * 7) % 13
end

local function weighed(values, i)
  return values[i % 100] + 1
end

local total = 0
for i = 1, 3000000 do
  total = total + weighed(weights, i)
end
print(total)
