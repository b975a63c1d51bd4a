-- Reading a text file by lines: a block of 100 lines written 2000 times (10 MB), then every
-- line read back.
local words = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda"
local parts = {}
for j = 1, 100 do
  parts[#parts + 1] = "entry " .. j .. ": " .. words:sub(1, 20 + (j * 7) % 40) .. "\n"
end
local block = table.concat(parts)
local out = assert(io.open("text.txt", "w"))
for i = 1, 2000 do
  out:write(block)
end
out:close()
local lines = 0
local total = 0
local input = assert(io.open("text.txt", "r"))
for line in input:lines() do
  total = total + #line
  lines = lines + 1
end
input:close()
print(lines)
print(total)
