-- Dispatch: the eight cases of a switch as Lua writes them, an if/elseif chain; case 3 also does
-- the work of case 4, which it falls into.
local total = 0
for i = 1, 3000000 do
  local c = (i * 7) % 8
  if c == 0 then
    total = total + 3
  elseif c == 1 then
    total = total - 1
  elseif c == 2 then
    total = total + 5
  elseif c == 3 then
    total = total + 2 + 1
  elseif c == 4 then
    total = total + 1
  elseif c == 5 then
    total = total - 2
  elseif c == 6 then
    total = total + 4
  else
    total = total + 6
  end
end
print(total)
