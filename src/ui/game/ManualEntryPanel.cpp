#include "ui/game/ManualEntryPanel.h"

#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>

#include "session/Session.h"
#include "data/NumText.h"
#include "session/GameAccess.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Over the play-by-play panel, whose top left corner it takes.
constexpr int kLeft = 120;
constexpr int kTop = 1200;
constexpr int kWidth = 9000;
constexpr int kHeight = 2460;

}  // namespace

ManualEntryPanel::ManualEntryPanel(QWidget* screen, Session& s, ManualEntryController& controller, PlaceFn place,
                                   DriveFn drive, bool developer)
    : QObject(screen), s_(s), c_(controller), drive_(std::move(drive)) {
  panel = new QFrame(screen);
  panel->setObjectName("ManualEntryPicture");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(3);
  panel->setAutoFillBackground(true);
  panel->installEventFilter(this);
  panel->hide();
  place(panel, kLeft, kTop, kWidth, kHeight);

  title = new QLabel("Manual Play Entry", panel);
  title->setObjectName("ManualEntryTitle");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  place(title, 120, 80, 5000, 360);

  auto* timeLabel = new QLabel("Play Time (sec):", panel);
  place(timeLabel, 5300, 80, 2100, 360);
  timeText = new QLineEdit(panel);
  timeText->setObjectName("ManualEntryTimeText");
  timeText->setMaxLength(4);
  place(timeText, 7440, 60, 1380, 400);
  connect(timeText, &QLineEdit::textEdited, this, [this](const QString& text) { TimeChanged(text); });

  const char* captions[13] = {"GO!", "", "Reset", "O/D", "Team Bench", "Team Bench", "TO",
                              "TO",  "Rules", "-Sec", "+Sec", "Edit", "Edit"};
  for (int i = 0; i < 13; ++i) {
    if (i == 1) continue;
    auto* b = new QPushButton(captions[i], panel);
    b->setObjectName(QString("ManualEntryCommand%1").arg(i));
    commands[static_cast<std::size_t>(i)] = b;
  }
  // The situation row.
  const int row1 = 560;
  place(commands[0], 120, row1, 1500, 460);
  place(commands[2], 1740, row1, 1380, 460);
  place(commands[3], 3240, row1, 1380, 460);
  place(commands[8], 4740, row1, 1380, 460);
  place(commands[9], 6240, row1, 1260, 460);
  place(commands[10], 7560, row1, 1260, 460);
  // One column of buttons per side, under its city.
  for (int side = 1; side <= 2; ++side) {
    const int left = side == 1 ? 120 : 4560;
    QLabel* label = new QLabel(panel);
    label->setObjectName(QString("ManualEntryTeamLabel%1").arg(side));
    teamLabels[static_cast<std::size_t>(side)] = label;
    place(label, left, 1180, 4260, 360);
    place(commands[static_cast<std::size_t>(3 + side)], left, 1600, 1380, 460);
    place(commands[static_cast<std::size_t>(5 + side)], left + 1440, 1600, 1380, 460);
    place(commands[static_cast<std::size_t>(10 + side)], left + 2880, 1600, 1380, 460);
  }
  // Not built yet: the entered play ("GO!"), the reset and statistics dialogs. "Rules" is the
  // game screen's (it opens the league rules window).
  for (const int i : {0, 2, 8, 11, 12}) commands[static_cast<std::size_t>(i)]->setEnabled(false);
  for (int side = 1; side <= 2; ++side)
    connect(commands[static_cast<std::size_t>(3 + side)], &QPushButton::clicked, this,
            [this, side] { c_.TeamBenchClicked(side); });

  connect(commands[3], &QPushButton::clicked, this, [this] { drive_([this] { c_.SwapClicked(); }); });
  for (int side = 1; side <= 2; ++side)
    connect(commands[static_cast<std::size_t>(5 + side)], &QPushButton::clicked, this,
            [this, side] { drive_([this, side] { c_.TimeoutClicked(side); }); });
  connect(commands[9], &QPushButton::clicked, this, [this] { drive_([this] { c_.MinusSecondClicked(); }); });
  connect(commands[10], &QPushButton::clicked, this, [this] { drive_([this] { c_.PlusSecondClicked(); }); });

  // Alt+L: the developer opens the panel whatever the rules and the switch say.
  altL = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), screen);
  altL->setObjectName("AltLCommand");
  altL->setEnabled(developer);
  connect(altL, &QShortcut::activated, this, [this] {
    if (c_.DeveloperOpenAllowed()) Show();
  });
}

void ManualEntryPanel::Fill() {
  for (int side = 1; side <= 2; ++side)
    teamLabels[static_cast<std::size_t>(side)]->setText(Q(Trim(SideTeam(s_, side).City)));
  const QSignalBlocker block(timeText);
  timeText->setText(Q(c_.DefaultPlayTime()));
}

void ManualEntryPanel::Show() {
  Fill();
  // The court layout moves the play-by-play panel; the panel takes its top left corner.
  if (const QWidget* playByPlay = panel->parentWidget()->findChild<QWidget*>("PlayByPlayPanel", Qt::FindDirectChildrenOnly))
    panel->move(playByPlay->pos());
  panel->show();
  panel->raise();
}

void ManualEntryPanel::Hide() { panel->hide(); }

bool ManualEntryPanel::Shown() const { return panel->isVisible(); }

void ManualEntryPanel::TimeChanged(const QString& text) {
  const PlayTimeEdit edit = c_.PlayTimeChanged(text.toStdString());
  if (!edit.changed) return;
  const QSignalBlocker block(timeText);
  timeText->setText(Q(edit.text));
}

bool ManualEntryPanel::eventFilter(QObject* watched, QEvent* e) {
  if (watched == panel && e->type() == QEvent::MouseButtonPress) c_.BackgroundClicked();
  return QObject::eventFilter(watched, e);
}

}  // namespace zo::ui
