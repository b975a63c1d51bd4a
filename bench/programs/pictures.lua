-- Formatted printing with three pictures per line into a file; the thousands separators are put
-- in by hand, as Lua has no format for them.
local function with_commas(x)
  local text = string.format("%.2f", x)
  local whole, rest = text:match("^(%d+)(%..*)$")
  whole = whole:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", "")
  return string.format("%12s", whole .. rest)
end
local out = assert(io.open("pictures.out", "w"))
for i = 1, 400000 do
  out:write(string.format("%9.3f ", (i % 80000) * 0.125 - 5000), with_commas(i * 2.25),
    string.format(" %8.4f\n", (i % 1000) / 16))
end
print(out:seek())
out:close()
