-- data/read: the same table of numbers and words read again and again.
local data = {
  3, "alpha", 14, "beta", 15, "gamma", 92, "delta", 65, "epsilon",
  35, "zeta", 89, "eta", 79, "theta", 32, "iota", 38, "kappa",
}

local total = 0
for sweep = 1, 200000 do
  local position = 0
  for item = 1, 10 do
    local number, name = data[position + 1], data[position + 2]
    position = position + 2
    total = total + number + #name
  end
end
print(total)
