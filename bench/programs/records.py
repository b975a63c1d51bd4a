# A table of months read afresh into arrays, year after year, then summed. Python has no data
# statements: the table is a literal read item by item through an iterator that starts again.
months = (
    "January", 31, "February", 28, "March", 31, "April", 30, "May", 31, "June", 30,
    "July", 31, "August", 31, "September", 30, "October", 31, "November", 30, "December", 31,
)
month = [""] * 13
days = [0] * 13
total = 0
for year in range(1, 80001):
    items = iter(months)
    for m in range(1, 13):
        month[m] = next(items)
        days[m] = next(items)
    if year % 4 == 0:
        days[2] = 29
    for m in range(1, 13):
        total = total + days[m] + len(month[m])
print(total)
