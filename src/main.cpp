#include <QApplication>

#include "app/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/EndSignals.h"
#include "ui/app/MainWindow.h"
#include "ui/narration/QtSpeechEngine.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PC Basketball"));
  // Caught before the window marks the run open, so that no ending from outside can leave it
  // marked open.
  zo::ui::EndSignals endSignals;
  zo::Session session;
  // The narrator speaks through the desktop's text-to-speech; the voice starts when first used.
  zo::ui::QtSpeechEngine narrator;
  session.speech = &narrator;
  zo::ui::Desktop desktop;
  // Creating the main window starts the program; closing it ends it.
  zo::ui::MainWindow window(session, desktop);
  zo::ui::EndWithTheWindow(app, endSignals, window);
  window.show();
  return QApplication::exec();
}
