-- String built-ins: numbers turned into text and back, upper case, searching, and a line split
-- into its words.
local total = 0
for i = 1, 200000 do
  local line = "item " .. tostring(i) .. " of " .. tostring(i % 97) .. " left"
  local words = {}
  for word in line:gmatch("%S+") do
    words[#words + 1] = word
  end
  total = total + #words + tonumber(words[4]) + (line:upper():find("OF", 1, true) or 0) + #words[2]
end
print(total)
