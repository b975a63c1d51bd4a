-- Numeric built-ins: a sum over sin, cos, sqrt, exp, log, floor, abs, the fraction, min and max.
local sin, cos, sqrt, exp, log, floor, abs, min, max =
  math.sin, math.cos, math.sqrt, math.exp, math.log, math.floor, math.abs, math.min, math.max
local total = 0
for i = 1, 600000 do
  local x = i / 1000
  total = total + sin(x) * cos(x) + sqrt(x) - log(x + 1) + exp(-x) + floor(x) - abs(x - 100)
  total = total + (x - floor(x)) + min(x, 50) + max(x, 150)
end
print(math.floor(total))
