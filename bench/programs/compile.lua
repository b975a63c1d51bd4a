-- Functions compiled at run time, one load each, then every one of them called once.
local n = 10000
for i = 1, n do
  load("function f" .. i .. "(a)\n  return a + " .. i .. "\nend")()
end
local total = 0
for i = 1, n do
  total = total + _G["f" .. i](i)
end
print(total)
