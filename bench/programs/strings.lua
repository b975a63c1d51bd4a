-- String building and slicing: a ten-letter word per pass, then pieces of it glued together.
local total = 0
for i = 1, 100000 do
  local word = ""
  for j = 0, 9 do
    word = word .. string.char(97 + (i + j * 7) % 26)
  end
  local glued = word:sub(3, 6) .. word:sub(1, 2) .. word:sub(-3)
  total = total + glued:byte(5) + #glued
end
print(total)
