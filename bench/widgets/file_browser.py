# A file browser's fill, as file_browser.vek does: 40 folders of 100 files each in a tree, and
# every file, with its size, in a list of two columns.
import sys
from PyQt6.QtCore import Qt
from PyQt6.QtWidgets import QApplication, QTreeWidget, QTreeWidgetItem, QWidget

app = QApplication(sys.argv)
window = QWidget()
window.setGeometry(50, 50, 800, 500)
window.setWindowTitle("Files")
folders = QTreeWidget(window)
folders.setGeometry(10, 10, 240, 480)
folders.setHeaderHidden(True)
files = QTreeWidget(window)
files.setGeometry(260, 10, 530, 480)
files.setRootIsDecorated(False)
files.setHeaderLabels(["Name", "Size"])
files.setColumnWidth(0, 250)
files.setColumnWidth(1, 100)
window.show()
row = 0
for folder in range(1, 41):
    parent = QTreeWidgetItem(["folder " + str(folder)])
    folders.addTopLevelItem(parent)
    for file in range(1, 101):
        name = "file " + str(folder) + "-" + str(file) + ".txt"
        parent.insertChild(0, QTreeWidgetItem([name]))  # a vek item goes first below its parent
        row += 1
        item = QTreeWidgetItem([name, str(row * 37 % 10000)])
        item.setTextAlignment(1, Qt.AlignmentFlag.AlignRight)
        files.addTopLevelItem(item)
app.processEvents()
count = 0
for top in range(folders.topLevelItemCount()):
    count += 1 + folders.topLevelItem(top).childCount()
print(f"{count} items, {files.topLevelItemCount()} rows")
