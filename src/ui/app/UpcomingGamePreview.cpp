#include "ui/app/UpcomingGamePreview.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/app/TeamColor.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const std::string& text) {
  auto* label = new QLabel(QString::fromStdString(text), parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

UpcomingGamePreview::UpcomingGamePreview(const GamePreview& p, QWidget* parent) : QDialog(parent) {
  setObjectName("ZoUpcomingGamePreview");
  setWindowTitle(QString::fromStdString(p.Caption));
  if (parent) setWindowIcon(parent->windowIcon());
  // The program folder's texture when there is one, else the window's own colour.
  if (!ApplyWindowTexture(this)) setStyleSheet("QDialog { background-color: rgb(205,133,63); }");
  auto* grid = new QGridLayout(this);
  for (int side = 0; side < 2; ++side) {
    QLabel* team = MakeLabel(this, side == 0 ? "TeamLabel1" : "TeamLabel2", p.TeamCaptions[side]);
    team->setMinimumSize(220, 48);
    team->setStyleSheet(QStringLiteral("background-color: %1; color: %2; font-weight: bold; font-size: 14pt;")
                            .arg(CssColor(p.BackColors[side]), CssColor(p.ForeColors[side])));
    grid->addWidget(team, side, 0, 1, 2);
  }
  QLabel* arena = MakeLabel(this, "ArenaLabel", p.Arena);
  QLabel* line = MakeLabel(this, "PointspreadLabel", p.Line);
  QLabel* date = MakeLabel(this, "GameDateLabel", p.Date);
  for (QLabel* l : {arena, line, date}) l->setStyleSheet("color: white; font-weight: bold;");
  grid->addWidget(arena, 2, 0, 1, 2);
  grid->addWidget(line, 3, 0, 1, 2);
  grid->addWidget(date, 4, 0, 1, 2);
  auto* playNow = new QPushButton(QStringLiteral("Play Now!"), this);
  playNow->setObjectName("PlayNowCommand");
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName("OkCommand");
  grid->addWidget(playNow, 5, 0);
  grid->addWidget(cancel, 5, 1);
  connect(playNow, &QPushButton::clicked, this, [this] {
    playNowChosen_ = 1;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  playNow->setDefault(true);
}

}  // namespace zo::ui
