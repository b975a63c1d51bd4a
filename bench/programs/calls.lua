-- Many small subroutine calls with string arguments.
local function wrap(text)
  return "[" .. text .. "]"
end

local function weigh(first, second)
  return #first * 2 + #second
end

local total = 0
for i = 1, 300000 do
  total = total + weigh(wrap(("abcdefgh"):sub(1, i % 8)), "xy")
end
print(total)
