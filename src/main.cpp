#include <QApplication>

#include "session/Session.h"
#include "data/DataFolders.h"
#include "ui/app/Desktop.h"
#include "ui/app/EndSignals.h"
#include "ui/app/HeldKeys.h"
#include "ui/app/MainWindow.h"
#include "ui/narration/QtSpeechEngine.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("PC Basketball"));
  // From the first key on, so a key held before any window opens is known as held.
  zo::ui::HeldKeys::Watch();
  // Caught before the window marks the run open, so that no ending from outside can leave it
  // marked open.
  zo::ui::EndSignals endSignals;
  zo::Session session;
  // The narrator speaks through the desktop's text-to-speech; the voice starts when first used.
  zo::ui::QtSpeechEngine narrator;
  session.speech = &narrator;
  zo::ui::Desktop desktop;
  // Without a data folder it can write in, the program could keep nothing: say which folder
  // and why, and end.
  if (std::string problem = zo::CheckDataFolder(); !problem.empty()) {
    desktop.Tell(nullptr, QString::fromStdString(problem), QStringLiteral("Zandor! PC Basketball"),
                 zo::ui::Desktop::Icon::Critical);
    return 1;
  }
  // Creating the main window starts the program; closing it ends it.
  zo::ui::MainWindow window(session, desktop);
  zo::ui::EndWithTheWindow(app, endSignals, window);
  // A first start (no league anywhere in the data root) opens on a starter league ready to play.
  // Ended from outside meanwhile, the program stops there (the league is not made).
  window.CreateStarterLeagueIfNone();
  if (window.Ended()) return 0;
  window.show();
  return QApplication::exec();
}
