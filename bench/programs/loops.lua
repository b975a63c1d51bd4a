-- Nested numeric loops with a test inside: lattice points inside a quarter circle.
local size = 1200
local limit = size * size
local inside = 0
for x = 1, size do
  for y = 1, size do
    if x * x + y * y <= limit then
      inside = inside + 1
    end
  end
end
print(inside)
