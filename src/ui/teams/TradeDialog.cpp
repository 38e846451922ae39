#include "ui/teams/TradeDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/app/Desktop.h"
#include "ui/teams/DesktopRosterPrompt.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TradeDialog::TradeDialog(Session& session, Desktop& desktop, const RosterMoveTarget& target, QWidget* parent)
    : QDialog(parent), s_(session), target_(target) {
  setObjectName("ZOTRADEPLAYER");
  setWindowTitle("Trade Players");
  prompt_ = std::make_unique<DesktopRosterPrompt>(desktop, this);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());

  auto* layout = new QVBoxLayout(this);
  question_ = new QLabel(this);
  question_->setObjectName("Label1");
  teams_ = new QListWidget(this);
  teams_->setObjectName("TeamList");
  trade_ = new QPushButton("&Trade", this);
  trade_->setObjectName("TRADECommand");
  trade_->setAutoDefault(false);
  cancel_ = new QPushButton("&Cancel", this);
  cancel_->setObjectName("CANCELCommand");
  cancel_->setAutoDefault(false);
  layout->addWidget(question_);
  layout->addWidget(teams_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(trade_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  const TradeDialogContents contents = TradeContents(session, target);
  question_->setText(Q(contents.question));
  setWindowTitle(Q(contents.question));
  trade_->setText(Q(contents.tradeCaption));
  for (const auto& [team, city] : contents.teams) {
    teams_->addItem(Q(city));
    teamNumbers_.push_back(team);
  }
  teams_->setCurrentRow(-1);

  connect(trade_, &QPushButton::clicked, this, &TradeDialog::TradeClicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  resize(360, 420);
}

TradeDialog::~TradeDialog() = default;

void TradeDialog::TradeClicked() {
  const int row = teams_->currentItem() != nullptr ? teams_->currentRow() : -1;
  const int destination = row >= 0 && row < static_cast<int>(teamNumbers_.size()) ? teamNumbers_[static_cast<std::size_t>(row)] : 0;
  if (TradePlayer(s_, *prompt_, target_, destination) == TradeOutcome::Traded) {
    traded_ = true;
    accept();
  }
}

bool ShowTradeDialog(QWidget* owner, Session& session, Desktop& desktop, const RosterMoveTarget& target) {
  TradeDialog dialog(session, desktop, target, owner);
  dialog.exec();
  return dialog.Traded();
}

}  // namespace zo::ui
