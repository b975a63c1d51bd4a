# A list cleared and refilled often, as refill.vek does: 200 times, 500 items put in, the
# selection set and the count read.
import sys
from PyQt6.QtWidgets import QApplication, QListWidget, QWidget

app = QApplication(sys.argv)
window = QWidget()
window.setGeometry(50, 50, 400, 400)
window.setWindowTitle("Refill")
box = QListWidget(window)
box.setGeometry(10, 10, 380, 380)
window.show()
total = 0
for round in range(1, 201):
    box.clear()
    for item in range(1, 501):
        box.addItem("round " + str(round) + ", item " + str(item))
    box.setCurrentRow(round % 500)
    # vek lets Qt catch up before a call that asks for something
    app.processEvents()
    total += box.count()
print(total, box.item(499).text())
