#include "ui/app/MainWindow.h"

#include <QLabel>

namespace zo::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("ZOMAINMENU");
  setWindowTitle(QStringLiteral("PC Basketball"));
  auto* label = new QLabel(QStringLiteral("PC Basketball"), this);
  label->setAlignment(Qt::AlignCenter);
  setCentralWidget(label);
  resize(1024, 700);
}

}  // namespace zo::ui
