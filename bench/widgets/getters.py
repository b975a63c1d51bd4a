# 10,000 round trips that ask for a window's width and a text control's text, as getters.vek does.
import sys
from PyQt6.QtWidgets import QApplication, QHBoxLayout, QLabel, QLineEdit, QWidget

app = QApplication(sys.argv)
window = QWidget()
window.setGeometry(50, 50, 400, 200)
window.setWindowTitle("Getters")
control = QWidget(window)
control.setGeometry(10, 10, 371, 21)
row = QHBoxLayout(control)
row.setContentsMargins(0, 0, 0, 0)
row.addWidget(QLabel("Name:"))
field = QLineEdit("Zoe")
row.addWidget(field)
window.show()
total = 0
for round in range(10000):
    # vek lets Qt catch up before each call that asks for something
    app.processEvents()
    width = window.width() - 1  # a vek window's width is its right minus its left
    app.processEvents()
    total += width + len(field.text())
print(total)
