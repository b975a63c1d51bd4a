# A column box of 100,000 rows of two cells, filled one row at a time, as column_rows.vek does.
import sys
from PyQt6.QtCore import Qt
from PyQt6.QtWidgets import QApplication, QTreeWidget, QTreeWidgetItem, QWidget

app = QApplication(sys.argv)
window = QWidget()
window.setGeometry(50, 50, 600, 400)
window.setWindowTitle("Rows")
box = QTreeWidget(window)
box.setGeometry(10, 10, 580, 380)
box.setRootIsDecorated(False)
box.setHeaderLabels(["Name", "Size"])
box.setColumnWidth(0, 250)
box.setColumnWidth(1, 100)
window.show()
for row in range(1, 100001):
    item = QTreeWidgetItem(["file number " + str(row) + ".txt", str(row * 37 % 100000)])
    item.setTextAlignment(1, Qt.AlignmentFlag.AlignRight)
    box.addTopLevelItem(item)
box.setCurrentItem(box.topLevelItem(99999))
app.processEvents()
print(f"{box.topLevelItemCount()} rows, the last: {box.topLevelItem(99999).text(0)}")
