#include <QApplication>

#include "ui/app/MainWindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PC Basketball"));
  zo::ui::MainWindow window;
  window.show();
  return QApplication::exec();
}
