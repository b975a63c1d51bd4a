-- Formatted printing to a file: a counter and a quarter-step value per line.
local out = assert(io.open("format.out", "w"))
for i = 1, 800000 do
  out:write(string.format("%7d %9.2f\n", i, i * 0.25 - 50000))
end
print(out:seek())
out:close()
