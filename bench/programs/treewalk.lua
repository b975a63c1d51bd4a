-- A binary search tree in tables: keys inserted by walking down from the root, then the tree
-- walked recursively, depth-first, many times, summing the keys weighted by their depth.
local size = 20000
local key, left, right = {}, {}, {}
for i = 0, size do key[i], left[i], right[i] = 0, 0, 0 end
local count = 0
local seed = 4321
for i = 1, size do
  seed = (seed * 1103 + 12345) % 1048576
  count = count + 1
  key[count] = seed
  if count > 1 then
    local node = 1
    while true do
      if seed < key[node] then
        if left[node] == 0 then left[node] = count break end
        node = left[node]
      else
        if right[node] == 0 then right[node] = count break end
        node = right[node]
      end
    end
  end
end

local function walk(node, depth)
  if node == 0 then return 0 end
  local total = (key[node] % 1000) * depth
  return total + walk(left[node], depth + 1) + walk(right[node], depth + 1)
end

local sum = 0
for pass = 1, 15 do
  sum = (sum + walk(1, pass)) % 1000003
end
print(sum)
