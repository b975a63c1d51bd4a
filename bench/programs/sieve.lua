-- An array sieve: the primes up to two million, one number per candidate.
local size = 2000000
local root = math.floor(math.sqrt(size))
local composite = {}
for n = 0, size do composite[n] = 0 end
local primes = 0
for n = 2, size do
  if composite[n] == 0 then
    primes = primes + 1
    if n <= root then
      for multiple = n * n, size, n do
        composite[multiple] = 1
      end
    end
  end
end
print(primes)
