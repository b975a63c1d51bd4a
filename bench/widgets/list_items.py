# A list box of 100,000 items, filled one item at a time, as list_items.vek does.
import sys
from PyQt6.QtWidgets import QApplication, QListWidget, QWidget

app = QApplication(sys.argv)
window = QWidget()
window.setGeometry(50, 50, 600, 400)
window.setWindowTitle("Items")
box = QListWidget(window)
box.setGeometry(10, 10, 580, 380)
window.show()
for item in range(1, 100001):
    box.addItem("item number " + str(item))
box.setCurrentRow(99999)
app.processEvents()
print(f"{box.count()} items, the last: {box.item(99999).text()}")
