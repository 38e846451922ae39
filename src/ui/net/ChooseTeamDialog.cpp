#include "ui/net/ChooseTeamDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "net/GameStart.h"
#include "session/Session.h"
#include "ui/app/TitleRoom.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

ChooseTeamDialog::ChooseTeamDialog(Session& s, QWidget* parent) : QDialog(parent), s_(s) {
  setObjectName("ZOINTCHOOSETEAM");
  setWindowTitle(QStringLiteral("Choose Team For Internet Opponent"));
  setModal(true);
  ApplyWindowTexture(this);
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(QStringLiteral(" Choose team for internet opponent"), this);
  heading_->setObjectName("Label1");
  QFont bold = heading_->font();
  bold.setBold(true);
  heading_->setFont(bold);
  layout->addWidget(heading_);
  team1_ = new QPushButton(this);
  team1_->setObjectName("TeamCommand1");
  team2_ = new QPushButton(this);
  team2_->setObjectName("TeamCommand2");
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName("Command1");
  for (QPushButton* b : {team1_, team2_, cancel_}) {
    b->setAutoDefault(false);
    layout->addWidget(b);
  }
  connect(team1_, &QPushButton::clicked, this, [this] { Choose(1); });
  connect(team2_, &QPushButton::clicked, this, [this] { Choose(2); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // The buttons alone make a window narrower than its title, which the title bar then cuts.
  FitTitle(*this);
  Activate();
}

void ChooseTeamDialog::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
  s_.game.RemoteHostSide = 0;
  s_.game.RemoteClientSide = 0;
  team1_->setText(QString::fromStdString(net::OpponentButtonCaption(s_, 1)));
  team2_->setText(QString::fromStdString(net::OpponentButtonCaption(s_, 2)));
}

void ChooseTeamDialog::Choose(int side) {
  net::ChooseOpponentSide(s_, side);
  accept();
}

void ChooseInternetOpponent(Session& s, QWidget* parent) {
  ChooseTeamDialog dialog(s, parent);
  dialog.exec();
}

}  // namespace zo::ui
