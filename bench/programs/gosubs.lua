-- goto and a routine: a loop made of a label and a jump back to it; Lua has no gosub, so the
-- routine is a function without arguments.
local total = 0
local i = 0

local function tally()
  if i % 3 == 0 then
    total = total + 3
  else
    total = total + 1
  end
end

::again::
i = i + 1
tally()
if i < 3000000 then goto again end
print(total)
