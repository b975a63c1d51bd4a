-- A table of months read afresh into arrays, year after year, then summed. Lua has no data
-- statements: the table is a literal read item by item from its start.
local months = {
  "January", 31, "February", 28, "March", 31, "April", 30, "May", 31, "June", 30,
  "July", 31, "August", 31, "September", 30, "October", 31, "November", 30, "December", 31,
}
local month, days = {}, {}
local total = 0
for year = 1, 80000 do
  local position = 0
  for m = 1, 12 do
    month[m], days[m] = months[position + 1], months[position + 2]
    position = position + 2
  end
  if year % 4 == 0 then
    days[2] = 29
  end
  for m = 1, 12 do
    total = total + days[m] + #month[m]
  end
end
print(total)
