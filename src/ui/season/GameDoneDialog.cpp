#include "ui/season/GameDoneDialog.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "reports/ReportOutput.h"
#include "season/GameMail.h"
#include "ui/app/Desktop.h"
#include "ui/app/HeldKeys.h"
#include "ui/app/TeamColor.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

constexpr int kPictureWidth = 120;
constexpr int kPictureHeight = 150;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The stock picture of a position (1 point guard .. 5 centre), drawn: no picture files ship
// with the program.
QPixmap StockPicture(int position) {
  static const char* kPositions[6] = {"", "PG", "SG", "SF", "PF", "C"};
  QPixmap picture(kPictureWidth, kPictureHeight);
  picture.fill(QColor(0x80, 0x80, 0x80));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  font.setPointSize(28);
  painter.setFont(font);
  painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromLatin1(kPositions[position]));
  return picture;
}

// The MVP's photo, read by its contents (not its name), or a null image.
QImage ReadPhoto(const std::string& path) {
  if (path.empty()) return {};
  QImageReader reader(Q(path));
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

}  // namespace

GameDoneDialog::GameDoneDialog(Session& session, Desktop& desktop, ReportPresenter* reports, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports) {
  setObjectName(QStringLiteral("ZOGAMEDONE"));
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Game Finished"));
  setModal(true);
  // It opens by itself at the horn: a key held down then must not reach its Exit.
  HeldKeys::GuardWindow(this);
  Build();
}

GameDoneDialog::~GameDoneDialog() = default;

void GameDoneDialog::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* teams = new QGridLayout;
  QFont big = font();
  big.setPointSize(big.pointSize() + 6);
  big.setBold(true);
  for (int side = 1; side <= 2; ++side) {
    auto* team = new QLabel(this);
    team->setObjectName(QStringLiteral("TeamLabel(%1)").arg(side));
    auto* points = new QLabel(this);
    points->setObjectName(QStringLiteral("PointsLabel(%1)").arg(side));
    for (QLabel* l : {team, points}) {
      l->setFont(big);
      l->setAutoFillBackground(true);
      l->setMinimumHeight(40);
    }
    // The points are laid out in their blanks, so they line up in a fixed-pitch font.
    QFont fixed = big;
    fixed.setFamily(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::Monospace);
    points->setFont(fixed);
    team->setMinimumWidth(260);
    teams->addWidget(team, side - 1, 0);
    teams->addWidget(points, side - 1, 1);
    teamLabels_[static_cast<std::size_t>(side - 1)] = team;
    pointsLabels_[static_cast<std::size_t>(side - 1)] = points;
  }
  layout->addLayout(teams);

  auto* mvpRow = new QHBoxLayout;
  mvpImage_ = new QLabel(this);
  mvpImage_->setObjectName(QStringLiteral("MvpImage"));
  mvpImage_->setFixedSize(kPictureWidth, kPictureHeight);
  mvpImage_->setAlignment(Qt::AlignCenter);
  mvpLabel_ = new QLabel(QStringLiteral("Game MVP:"), this);
  mvpLabel_->setObjectName(QStringLiteral("MVPLabel"));
  QFont mvpFont = font();
  mvpFont.setPointSize(mvpFont.pointSize() + 3);
  mvpFont.setBold(true);
  mvpLabel_->setFont(mvpFont);
  mvpLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  mvpRow->addWidget(mvpImage_);
  mvpRow->addWidget(mvpLabel_, 1);
  layout->addLayout(mvpRow);

  const auto command = [this](const char* name, const char* caption, void (GameDoneDialog::*click)()) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, click);
    return b;
  };
  auto* views = new QHBoxLayout;
  viewBox_ = command("Command2", "View Box", &GameDoneDialog::ViewBox);
  playByPlay_ = command("Command3", "PBP", &GameDoneDialog::PlayByPlay);
  scoring_ = command("ScoringCommand", "Scoring", &GameDoneDialog::Scoring);
  film_ = command("GameFilmCommand", "Film", &GameDoneDialog::Film);
  exit_ = command("Command1", "Exit", &GameDoneDialog::ExitWindow);
  for (QPushButton* b : {viewBox_, playByPlay_, scoring_, film_, exit_}) views->addWidget(b);
  layout->addLayout(views);

  emailFrame_ = new QGroupBox(QStringLiteral("Email Options"), this);
  emailFrame_->setObjectName(QStringLiteral("EmailFrame"));
  auto* mail = new QHBoxLayout(emailFrame_);
  sendBox_ = command("SendBoxScoreCommand", "Send Box To League Members", &GameDoneDialog::SendBoxScore);
  statistician_ = command("StatisticianCommand", "Send Game Data To Statistician", &GameDoneDialog::SendGameData);
  mail->addWidget(sendBox_);
  mail->addWidget(statistician_);
  layout->addWidget(emailFrame_);
  exit_->setDefault(true);
}

void GameDoneDialog::Activate() {
  if (activating_) return;
  activating_ = true;
  model_ = ActivateGameDoneWindow(s_);
  emailFrame_->setEnabled(model_.EmailFrameEnabled);
  sendBox_->setEnabled(model_.SendBoxEnabled);
  statistician_->setEnabled(model_.StatisticianEnabled);
  film_->setEnabled(model_.FilmEnabled);
  if (!parentWidget() || windowIcon().isNull()) setWindowIcon(QApplication::windowIcon());
  mvpLabel_->setText(Q(model_.MvpLabel));
  ShowMvpPicture();
  for (std::size_t i = 0; i < 2; ++i) {
    teamLabels_[i]->setText(Q(model_.TeamLabels[i]));
    pointsLabels_[i]->setText(Q(model_.PointsLabels[i]));
    const QString style = QStringLiteral("color:%1;background:%2")
                              .arg(CssColor(model_.TextColors[i]), CssColor(model_.BackColors[i]));
    teamLabels_[i]->setStyleSheet(style);
    pointsLabels_[i]->setStyleSheet(style);
  }
  activating_ = false;
}

void GameDoneDialog::ShowMvpPicture() {
  const QImage photo = ReadPhoto(model_.MvpPhotoPath);
  if (!photo.isNull()) {
    mvpImage_->setPixmap(QPixmap::fromImage(photo.scaled(mvpImage_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    mvpImage_->show();
  } else if (model_.MvpStockPosition >= 1 && model_.MvpStockPosition <= 5) {
    mvpImage_->setPixmap(StockPicture(model_.MvpStockPosition));
    mvpImage_->show();
  } else {
    mvpImage_->clear();
    mvpImage_->hide();
  }
}

void GameDoneDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void GameDoneDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
}

void GameDoneDialog::reject() { ExitWindow(); }

void GameDoneDialog::Film() {
  if (!filmViewer_) filmViewer_ = new FilmViewerDialog(this);
  ShowFilmOrTell(ReadFinishedGameFilm(s_), filmFrames_, *filmViewer_, desktop_, this);
}

void GameDoneDialog::ExitWindow() {
  ExitGameDoneWindow(s_);
  QDialog::accept();
}

void GameDoneDialog::ShowView(const std::string& problem) {
  if (!problem.empty()) {
    desktop_.Tell(this, Q(problem), QStringLiteral("Game Finished"), Desktop::Icon::Warning);
    return;
  }
  ReportPresenter* reports = reports_;
  if (!reports) {
    if (!ownReports_) ownReports_ = std::make_unique<StatReportWindow>(s_, desktop_, this);
    reports = ownReports_.get();
  }
  StatReportXXX(s_, *reports);
  Activate();
}

void GameDoneDialog::ViewBox() { ShowView(WriteGameDoneBoxView(s_)); }
void GameDoneDialog::PlayByPlay() { ShowView(WriteGameDoneEventLog(s_)); }
void GameDoneDialog::Scoring() { ShowView(WriteGameDoneScoring(s_)); }

void GameDoneDialog::Fail(QPushButton* button, const std::string& problem, const std::string& detail) {
  if (!detail.empty()) s_.box.Note(problem + " " + detail);
  desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Critical);
  button->setEnabled(false);
}

void GameDoneDialog::SendBoxScore() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MailComposition mail = ComposeBoxMail(s_);
  bool started = mail.status == MailComposition::Status::Ready && desktop_.ComposeMail(mail.message);
  QApplication::restoreOverrideCursor();
  if (mail.status == MailComposition::Status::NobodyQualifies) return;
  if (!started) {
    Fail(sendBox_, std::string(kUnableToSendBox), mail.status == MailComposition::Status::Ready ? "No mail program could be started." : mail.detail);
    return;
  }
  sendBox_->setEnabled(false);
}

void GameDoneDialog::SendGameData() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const MailComposition mail = ComposeStatisticianMail(s_);
  bool started = mail.status == MailComposition::Status::Ready && desktop_.ComposeMail(mail.message);
  QApplication::restoreOverrideCursor();
  if (mail.status == MailComposition::Status::NobodyQualifies) {
    desktop_.Tell(this, Q(mail.problem), Q(mail.problem), Desktop::Icon::Warning);
    return;
  }
  if (!started) {
    Fail(statistician_, std::string(kUnableToSendBox), mail.status == MailComposition::Status::Ready ? "No mail program could be started." : mail.detail);
    return;
  }
  statistician_->setEnabled(false);
}

void ShowGameDoneDialog(Session& session, Desktop& desktop, QWidget* parent) {
  GameDoneDialog dialog(session, desktop, nullptr, parent);
  dialog.exec();
}

}  // namespace zo::ui
