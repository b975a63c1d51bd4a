-- Run-length encodes a generated text of 110,076 characters and decodes it again.
local seed = 3
local parts = {}
for i = 1, 20000 do
  seed = (seed * 1103 + 12345) % 65536
  parts[#parts + 1] = string.sub("aaaabbbccd", 1, seed % 10 + 1)
end
local text = table.concat(parts)
local coded = {}
local i, n = 1, #text
while i <= n do
  local c = string.sub(text, i, i)
  local j = i
  while j < n and string.sub(text, j + 1, j + 1) == c do j = j + 1 end
  coded[#coded + 1] = tostring(j - i + 1) .. c
  i = j + 1
end
coded = table.concat(coded)
local decoded = {}
local count = 0
for i = 1, #coded do
  local c = string.sub(coded, i, i)
  if c >= "0" and c <= "9" then
    count = count * 10 + tonumber(c)
  else
    decoded[#decoded + 1] = string.rep(c, count)
    count = 0
  end
end
decoded = table.concat(decoded)
print(#text .. " " .. #coded .. " " .. (decoded == text and 1 or 0))
