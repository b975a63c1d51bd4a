-- Files: numbered lines written to a file, then read back item by item.
local out = assert(io.open("lines.txt", "w"))
for i = 1, 200000 do
  out:write("line ", i, " ", (i * 7) % 1000, "\n")
end
out:close()
local total = 0
local lines = 0
local input = assert(io.open("lines.txt", "r"))
for line in input:lines() do
  local word, a, b = line:match("^(%S+) (%S+) (%S+)$")
  a, b = tonumber(a), tonumber(b)
  total = total + b + #word
  lines = lines + 1
end
input:close()
print(lines)
print(total)
