#include "ui/app/StepProgress.h"
#include "ui/league/LegacyRollWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "league/PlayoffFolder.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Lines(const std::string& text) { return Q(text).replace('\r', '\n'); }

constexpr const char* kDescription =
    "The Legacy Roll Tool creates a new league folder for the next season. Existing players are aged one year "
    "forward, players are removed based on your preferences, rookies are created, a new draft order is setup, and "
    "a new schedule is generated.";

}  // namespace

LegacyRollWindow::LegacyRollWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoLegacyLeague");
  ApplyWindowTexture(this);
  setWindowTitle(QString::fromLatin1(kLegacyRollTitle));
  if (parent) setWindowIcon(parent->windowIcon());

  auto* description = new QLabel(QString::fromLatin1(kDescription), this);
  description->setObjectName("DescriptionLabel");
  description->setWordWrap(true);
  notFinished_ = new QLabel(QStringLiteral("Current Season Not Complete!"), this);
  notFinished_->setObjectName("SeasonNotFinishedLabel");
  notFinished_->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
  notFinished_->hide();

  auto* preferences = new QGroupBox(QStringLiteral("Legacy Roll Preferences"), this);
  preferences->setObjectName("Frame1");
  retire_ = new QCheckBox(QStringLiteral("Retire Players"), preferences);
  retire_->setObjectName("RetirePlayersCheck");
  retire_->setChecked(true);

  auto* rookies = new QGroupBox(QStringLiteral("Rookie Free Agents"), preferences);
  rookies->setObjectName("Frame2");
  fictional_ = new QRadioButton(QStringLiteral("Create Fictional Rookies"), rookies);
  fictional_->setObjectName("RookieOption0");
  real_ = new QRadioButton(QStringLiteral("Add Real Rookies From"), rookies);
  real_->setObjectName("RookieOption1");
  real_->setChecked(true);
  auto* estimate = new QLabel(QStringLiteral("Estimated Rookies:"), rookies);
  estimate->setObjectName("RookieEstimateLabel");
  auto* rookieLayout = new QVBoxLayout(rookies);
  rookieLayout->addWidget(fictional_);
  rookieLayout->addWidget(real_);
  rookieLayout->addWidget(estimate);

  auto* roundsLabel = new QLabel(QStringLiteral("Rookie Free Agent Draft Rounds:"), preferences);
  roundsLabel->setObjectName("Label4");
  rounds_ = new QComboBox(preferences);
  rounds_->setObjectName("DraftRoundsList");
  rounds_->addItem(QStringLiteral("---------"));
  for (int n = 1; n <= kMaxRookieDraftRounds; ++n) rounds_->addItem(QStringLiteral(" %1").arg(n));
  rounds_->setCurrentIndex(5);
  auto* roundsRow = new QHBoxLayout;
  roundsRow->addWidget(roundsLabel);
  roundsRow->addWidget(rounds_);
  roundsRow->addStretch();

  auto* preferenceLayout = new QVBoxLayout(preferences);
  preferenceLayout->addWidget(retire_);
  preferenceLayout->addWidget(rookies);
  preferenceLayout->addLayout(roundsRow);

  auto* roll = new QPushButton(QStringLiteral("Roll To New Year!"), this);
  roll->setObjectName("RollCommand");
  roll->setDefault(true);
  auto* exit = new QPushButton(QStringLiteral("Cancel"), this);
  exit->setObjectName("ExitCommand");
  connect(roll, &QPushButton::clicked, this, &LegacyRollWindow::RollClick);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(roll);
  buttons->addWidget(exit);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(description);
  layout->addWidget(notFinished_);
  layout->addWidget(preferences);
  layout->addLayout(buttons);
  setMinimumWidth(460);
}

void LegacyRollWindow::Activate() {
  const LegacyWindowState state = LegacyRollWindowState(s_.league, s_.settings.EditionYear);
  real_->setText(Q(state.RealRookiesCaption));
  if (!state.RealRookiesEnabled) fictional_->setChecked(true);
  real_->setEnabled(state.RealRookiesEnabled);
  notFinished_->setVisible(state.SeasonNotFinished);
}

LegacyRollOptions LegacyRollWindow::Options() const {
  LegacyRollOptions o;
  o.Season.RetirePlayers = retire_->isChecked();
  o.Season.Rookies = real_->isChecked() ? RookieSource::Real : RookieSource::Fictional;
  o.Season.DraftRounds = rounds_->currentIndex();
  return o;
}

void LegacyRollWindow::RollClick() {
  const LegacyRollOptions options = Options();
  if (auto problem = RookieSourceProblem(s_, options.Season)) {
    desktop_.Tell(this, Q(problem->Message), Q(problem->Title), Desktop::Icon::Warning);
    return;
  }
  if (s_.league.RulesRecord.PlayoffMode == 1) {
    const PlayoffFolderSwitch back = SwitchToRegularSeasonFolder(s_);
    if (!back.Switched) {
      desktop_.Tell(this, Lines(back.Message), QString::fromLatin1(kLegacyRollTitle), Desktop::Icon::Critical);
      return;
    }
    if (!back.Message.empty())
      desktop_.Tell(this, Lines(back.Message), QString::fromLatin1(kLegacyRollTitle), Desktop::Icon::Warning);
    if (hooks_.leagueChanged) hooks_.leagueChanged();
  }
  if (!desktop_.Ask(this, Q(LegacyRollQuestion(s_.league.RulesRecord)), QString::fromLatin1(kLegacyConfirmTitle),
                    Desktop::Icon::Question))
    return;

  RunWithStepProgress(this,
                      {.objectName = "LegacyRollProgress",
                       .label = QStringLiteral("Rolling the league to the new season..."),
                       .cancel = QStringLiteral("Cancel"),
                       .title = QString::fromLatin1(kLegacyRollTitle),
                       .minimumWidth = 360},
                      [&](const StepCallback& step) { last_ = RollLeague(s_, options, step); });

  for (const auto& note : last_.Notes) desktop_.Tell(this, Lines(note), Lines(note), Desktop::Icon::Warning);
  switch (last_.Outcome) {
    case LegacyRollOutcome::Rolled:
      if (hooks_.leagueChanged) hooks_.leagueChanged();
      desktop_.Tell(this, Q(last_.Message), Q(last_.Message), Desktop::Icon::Information);
      if (hooks_.dashboard) hooks_.dashboard();
      s_.app.RebuildNews = true;
      s_.app.SkipNewsPaint = 0;
      accept();
      return;
    case LegacyRollOutcome::Cancelled:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Information);
      return;
    case LegacyRollOutcome::Failed:
      desktop_.Tell(this, Lines(last_.Message), Q(last_.Title), Desktop::Icon::Critical);
      return;
    case LegacyRollOutcome::Refused:
      desktop_.Tell(this, Lines(last_.Message), Q(last_.Title), Desktop::Icon::Warning);
      return;
  }
}

bool ShowLegacyRoll(QWidget* owner, Session& session, Desktop& desktop, LegacyRollHooks hooks) {
  auto* window = owner->findChild<LegacyRollWindow*>("ZoLegacyLeague", Qt::FindDirectChildrenOnly);
  if (!window) window = new LegacyRollWindow(session, desktop, owner);
  window->SetHooks(std::move(hooks));
  window->Activate();
  return window->exec() == QDialog::Accepted;
}

}  // namespace zo::ui
