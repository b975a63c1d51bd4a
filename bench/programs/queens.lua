-- Backtracking: the solutions of the n-queens problem. A recursive function places one queen
-- per row and marks the columns and diagonals it takes in tables.
local size = 11
local used, rising, falling = {}, {}, {}
for i = 0, 2 * size do
  used[i], rising[i], falling[i] = 0, 0, 0
end
local solutions = 0

local function place(row)
  if row > size then
    solutions = solutions + 1
    return
  end
  for col = 1, size do
    if used[col] == 0 and rising[row + col] == 0 and falling[row - col + size] == 0 then
      used[col], rising[row + col], falling[row - col + size] = 1, 1, 1
      place(row + 1)
      used[col], rising[row + col], falling[row - col + size] = 0, 0, 0
    end
  end
end

place(1)
print(solutions)
