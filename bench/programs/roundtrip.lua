-- Writing 800 000 lines, three items each, then reading them back.
local out = assert(io.open("lines.txt", "w"))
for i = 1, 800000 do
  out:write("record ", i, " of the run", "\n")
end
out:close()
local lines = 0
local total = 0
local input = assert(io.open("lines.txt", "r"))
for line in input:lines() do
  total = total + #line
  lines = lines + 1
end
input:close()
print(lines)
print(total)
