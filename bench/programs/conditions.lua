-- while and repeat loops on compound conditions, with and, or, not, division and modulo: the
-- Collatz sequences of the first numbers, counting the long ones among those that are not
-- multiples of 3.
local limit = 20000
local found = 0
local longest = 0
local n = 1
while n <= limit and found >= 0 do
  local m = n
  local steps = 0
  repeat
    if m % 2 == 0 then
      m = m / 2
    else
      m = 3 * m + 1
    end
    steps = steps + 1
  until m == 1 or steps > 1000
  if steps > 100 and not (n % 3 == 0) then
    found = found + 1
  end
  if steps > longest then
    longest = steps
  end
  n = n + 1
end
print(found)
print(longest)
