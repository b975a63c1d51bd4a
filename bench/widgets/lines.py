# 100,000 lines drawn into a shown window, as ../drawing/lines.vek does: each line is kept and
# the window paints what was added.
import sys
from PyQt6.QtCore import QLine
from PyQt6.QtGui import QPainter
from PyQt6.QtWidgets import QApplication, QWidget


class View(QWidget):
    def __init__(self):
        super().__init__()
        self.lines = []

    def paintEvent(self, event):
        painter = QPainter(self)
        painter.drawLines(self.lines)


app = QApplication(sys.argv)
view = View()
view.setGeometry(0, 0, 400, 300)
view.setWindowTitle("Lines")
view.show()
for i in range(1, 100001):
    x = i % 400
    view.lines.append(QLine(x, 0, 399 - x, 299))
    view.update()
app.processEvents()
view.close()
print(i)
