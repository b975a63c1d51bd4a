-- Choices: an if/elseif chain, then the cases of a switch that fall through into the next, as
-- Lua writes them without a switch statement.
local total = 0
for i = 1, 1000000 do
  local d = i % 10
  if d < 2 then
    total = total + 1
  elseif d < 4 then
    total = total + 3
  elseif d < 6 then
    total = total + 5
  elseif d == 6 then
    total = total - 2
  else
    total = total + d
  end
  local r = i % 6
  if r == 0 then
    total = total + 10
  end
  if r <= 1 then
    total = total + 1
  elseif r <= 3 then
    total = total + 2
  else
    if r == 4 then
      total = total - 1
    end
    total = total + 7
  end
end
print(total)
