#include "ui/game/PlayCallingGuide.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "narration/StarPlayPopup.h"
#include "ui/app/Desktop.h"
#include "ui/game/GameScreenMenus.h"

namespace zo::ui {

namespace {

// The window's design size in twips and the "Close" button's place in it.
constexpr double kGuideWidth = 13785, kGuideHeight = 8145;
constexpr double kCloseLeft = 6390, kCloseTop = 7515, kCloseWidth = 1095, kCloseHeight = 465;

}  // namespace

QString PlayCallingGuide::GuideText() {
  return QStringLiteral(
      "<h2>Calling Plays</h2>"
      "<p>When a side you coach has the ball, the play box asks what to do. The buttons that are "
      "yours to press turn green; the others stay grey. The letter keys press them too.</p>"
      "<h3>On offense</h3>"
      "<ul>"
      "<li><b>Shoot</b> &mdash; the ball handler shoots now. Good for a player with a high shooting "
      "rating who is open; a covered shooter misses more often.</li>"
      "<li><b>Drive</b> &mdash; the ball handler takes it to the basket. Drives draw fouls and open "
      "passes, but a strong inside defense blocks and strips.</li>"
      "<li><b>Pass</b> &mdash; the ball moves on and the clock runs. Passing looks for a better shot "
      "and gives the defense chances to steal.</li>"
      "<li><b>Fastbreak</b> &mdash; push the ball before the defense is set, after a rebound or a "
      "steal. Quick teams gain the most.</li>"
      "<li><b>Q-Pass</b> &mdash; one quick pass to a chosen teammate before the next call.</li>"
      "<li><b>Burn</b>, <b>Hold</b> &mdash; use up the clock late in a half or with a lead; with "
      "<i>Hold</i> you pick the player who keeps the ball.</li>"
      "<li><b>Force 3</b> &mdash; the offense looks for a three-point shot.</li>"
      "<li><b>Call Play!</b> &mdash; the play grid's call: the player, his kind of shot and the "
      "pace. <i>TO After Score</i> calls a timeout once the other side scores; <i>Quick Shot</i> "
      "takes the first good look.</li>"
      "<li><b>CPU</b> &mdash; the computer coach calls this play for you.</li>"
      "</ul>"
      "<h3>On defense</h3>"
      "<p>When the defense is asked, choose the coverage and the help in the defense panel and "
      "press <b>Ok</b>. A double team on the best shooter leaves another man open; help inside "
      "gives up outside shots.</p>"
      "<h3>Dead balls</h3>"
      "<ul>"
      "<li><b>Continue</b> &mdash; play on.</li>"
      "<li><b>Team Bench</b> &mdash; the bench panel: substitutions, the quick lineups and the "
      "team's strategy. Tired players (energy below 80) are marked with a star.</li>"
      "<li><b>Timeout</b> &mdash; rests the players on the court and sets a focus for the next "
      "possession.</li>"
      "<li><b>Free Throw</b> &mdash; the shooter goes to the line.</li>"
      "</ul>"
      "<p>Watch the score, the clock and the fouls on the scoreboard: late in a close game every "
      "possession counts, and a player in foul trouble may be better on the bench.</p>");
}

PlayCallingGuide::PlayCallingGuide(QWidget* parent) : QDialog(parent) {
  setObjectName("ZoPlayCallingGuide");
  setWindowTitle("Play Calling Guide");
  setModal(true);
  const QIcon icon = QApplication::windowIcon();
  setWindowIcon(!icon.isNull() || parent == nullptr ? icon : parent->windowIcon());
  text = new QTextBrowser(this);
  text->setObjectName("PlayCallingGuideText");
  text->setOpenLinks(false);
  text->setHtml(GuideText());
  closeButton = new QPushButton("Close", this);
  closeButton->setObjectName("Command1");
  closeButton->setAutoDefault(false);
  // "Close" only hides the window; Esc does the same (QDialog's reject).
  connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
  resize(Pixels(kGuideWidth), Pixels(kGuideHeight));
  LayOut();
}

int PlayCallingGuide::Pixels(double twips) const {
  const int dpi = logicalDpiX();
  return static_cast<int>(std::lround(twips * (dpi > 0 ? dpi : 96) / 1440.0));
}

void PlayCallingGuide::LayOut() {
  // The controls keep their design places scaled with the window.
  const double fx = width() / std::max(1.0, static_cast<double>(Pixels(kGuideWidth)));
  const double fy = height() / std::max(1.0, static_cast<double>(Pixels(kGuideHeight)));
  const auto at = [&](double twips, double f) { return static_cast<int>(std::lround(Pixels(twips) * f)); };
  closeButton->setGeometry(at(kCloseLeft, fx), at(kCloseTop, fy), std::max(1, at(kCloseWidth, fx)),
                     std::max(1, at(kCloseHeight, fy)));
  text->setGeometry(at(240, fx), at(240, fy), std::max(1, at(kGuideWidth - 480, fx)),
                    std::max(1, at(kCloseTop - 360, fy)));
}

void PlayCallingGuide::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
}

void ShowPlayCallingGuide(QWidget* screen) {
  auto* guide = screen != nullptr ? screen->findChild<PlayCallingGuide*>("ZoPlayCallingGuide") : nullptr;
  if (guide == nullptr) guide = new PlayCallingGuide(screen);
  guide->exec();
}

QAction* AddPlayCallingGuideItem(QWidget* screen, Session& s, Desktop& desktop, std::function<bool()> busy) {
  QAction* item = FindOrCreateGameMenu(screen, "HelpMenu", "Help")->addAction("Play Calling");
  item->setObjectName("PlayCallingMenu");
  QObject::connect(item, &QAction::triggered, screen, [screen, &s, &desktop, busy] {
    if (busy && busy()) return;
    if (!PlayCallingGuideAllowed(s)) {
      desktop.Beep();
      return;
    }
    ShowPlayCallingGuide(screen);
  });
  return item;
}

}  // namespace zo::ui
