#include "ui/reports/GameRecapsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/LeagueLoad.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/SettingsFile.h"
#include "session/Session.h"
#include "teams/PlayerGameLog.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

GameRecapsWindow::GameRecapsWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoGameRecaps");
  setWindowTitle(QStringLiteral("Game Recaps"));
  if (parent) setWindowIcon(parent->windowIcon());

  recapText_ = new QLineEdit(this);
  recapText_->setObjectName("RecapText");
  recapText_->setMinimumWidth(300);
  fileType_ = new QComboBox(this);
  fileType_->setObjectName("RecapFileTypeList");
  fileType_->addItems({QStringLiteral("Text File"), QStringLiteral("Html file")});
  fileExt_ = new QLabel(QStringLiteral(".txt"), this);
  fileExt_->setObjectName("FileExtLabel");
  leaders_ = new QCheckBox(QStringLiteral("Leaders"), this);
  leaders_->setObjectName("LeadersCheck");
  boxScore_ = new QCheckBox(QStringLiteral("Box"), this);
  boxScore_->setObjectName("BoxScoreCheck");
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  boxList_ = new QListWidget(this);
  boxList_->setObjectName("BoxList");
  boxList_->setSelectionMode(QAbstractItemView::MultiSelection);
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
  boxList_->setFont(fixed);
  boxList_->setMinimumSize(420, 300);
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  QPushButton* selectAll = button("SelectAllCommand", "Select All");
  QPushButton* clear = button("ClearCommand", "Clear");
  QPushButton* create = button("CreateRecapReportCommand", "Create Recap Report");
  QPushButton* exit = button("ExitCommand", "Exit");
  auto* note = new QLabel(
      QStringLiteral("A Recap file will be created in your league folder. In order to maintain report formatting when "
                     "copying and pasting to the body of an email your email font should be a fixed width font such "
                     "as Courier.."),
      this);
  note->setObjectName("Label5");
  note->setWordWrap(true);

  auto* name = new QHBoxLayout;
  name->addWidget(recapText_, 1);
  name->addWidget(fileExt_);
  auto* options = new QGridLayout;
  options->addWidget(new QLabel(QStringLiteral("File Name"), this), 0, 0);
  options->addLayout(name, 1, 0);
  options->addWidget(new QLabel(QStringLiteral("File Type"), this), 2, 0);
  options->addWidget(fileType_, 3, 0);
  options->addWidget(new QLabel(QStringLiteral("Include:"), this), 4, 0);
  auto* checks = new QHBoxLayout;
  checks->addWidget(leaders_);
  checks->addWidget(boxScore_);
  checks->addStretch();
  options->addLayout(checks, 5, 0);
  options->addWidget(note, 6, 0);
  options->setRowStretch(7, 1);
  auto* commands = new QVBoxLayout;
  commands->addWidget(create);
  commands->addWidget(exit);
  options->addLayout(commands, 8, 0);

  auto* games = new QVBoxLayout;
  games->addWidget(new QLabel(QStringLiteral("Display Boxes For:"), this));
  games->addWidget(teamList_);
  games->addWidget(new QLabel(QStringLiteral("Select Games To Include"), this));
  games->addWidget(boxList_, 1);
  auto* selection = new QHBoxLayout;
  selection->addWidget(selectAll);
  selection->addWidget(clear);
  selection->addStretch();
  games->addLayout(selection);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(games, 3);
  layout->addLayout(options, 2);

  connect(fileType_, &QComboBox::activated, this, &GameRecapsWindow::ChooseFileType);
  connect(teamList_, &QComboBox::activated, this, &GameRecapsWindow::ChooseTeam);
  connect(selectAll, &QPushButton::clicked, this, &GameRecapsWindow::SelectAll);
  connect(clear, &QPushButton::clicked, this, &GameRecapsWindow::ClearSelection);
  connect(create, &QPushButton::clicked, this, &GameRecapsWindow::CreateRecapReport);
  connect(exit, &QPushButton::clicked, this, &GameRecapsWindow::ExitWindow);

  // The file type as the settings keep it (values above 1 read as text).
  const int type = s_.settings.SettingsRecord.RecapFileType == 1 ? 1 : 0;
  fileType_->setCurrentIndex(type);
  fileExt_->setText(type == 1 ? QStringLiteral(".htm") : QStringLiteral(".txt"));
}

QPushButton* GameRecapsWindow::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

void GameRecapsWindow::OpenFromMenu() {
  reportPending_ = false;
  Activate();
}

void GameRecapsWindow::Activate() {
  if (reportPending_) {
    reportPending_ = false;
    return;
  }
  League& league = s_.league;
  try {
    LoadScores(league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The results could not be read: ") + QString::fromUtf8(e.what()), windowTitle(),
                  Desktop::Icon::Critical);
  }
  const QDate d = today();
  recapText_->setText(Q(DefaultRecapName(league.RulesRecord.LeagueName, d.year(), d.month(), d.day())));
  teams_ = BuildRecapTeamList(league.TeamTable);
  {
    const QSignalBlocker block(teamList_);
    teamList_->clear();
    for (const std::string& caption : teams_.captions) teamList_->addItem(Q(caption));
  }
  int position = league.RulesRecord.RecapsTeamIndex;
  if (position >= teamList_->count()) {
    position = 0;
    league.RulesRecord.RecapsTeamIndex = 0;
  }
  ChooseTeam(position);
  leaders_->setChecked(league.RulesRecord.RecapsLeaders != 0);
  boxScore_->setChecked(league.RulesRecord.RecapsBoxScore != 0);
}

void GameRecapsWindow::ChooseFileType(int position) {
  const int type = position == 1 ? 1 : 0;
  if (fileType_->currentIndex() != type) {
    const QSignalBlocker block(fileType_);
    fileType_->setCurrentIndex(type);
  }
  fileExt_->setText(type == 1 ? QStringLiteral(".htm") : QStringLiteral(".txt"));
  s_.settings.SettingsRecord.RecapFileType = static_cast<std::uint8_t>(type);
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                  windowTitle(), Desktop::Icon::Critical);
  }
}

void GameRecapsWindow::ChooseTeam(int position) {
  if (position < 0 || position >= teamList_->count()) position = 0;
  {
    const QSignalBlocker block(teamList_);
    teamList_->setCurrentIndex(position);
  }
  BuildBoxList();
}

void GameRecapsWindow::BuildBoxList() {
  const int position = std::max(0, teamList_->currentIndex());
  const int team = position < static_cast<int>(teams_.teams.size()) ? teams_.teams[static_cast<std::size_t>(position)] : 0;
  games_ = BuildRecapGameList(s_.league, team);
  boxList_->clear();
  for (const RecapGame& g : games_) boxList_->addItem(Q(g.text));
}

void GameRecapsWindow::SelectAll() {
  if (boxList_->count() == 0) {
    desktop_.Beep();
    return;
  }
  boxList_->selectAll();
}

void GameRecapsWindow::ClearSelection() {
  if (boxList_->count() == 0) {
    desktop_.Beep();
    return;
  }
  boxList_->clearSelection();
}

void GameRecapsWindow::CreateRecapReport() {
  const std::string typed = recapText_->text().toStdString();
  if (const std::string problem = RecapNameProblem(typed); !problem.empty()) {
    desktop_.Tell(this, Q(problem), Q(problem == kRecapNoName ? problem : std::string("Game Recaps")),
                  Desktop::Icon::Warning);
    return;
  }
  std::vector<int> chosen;
  for (int i = 0; i < boxList_->count(); ++i)
    if (boxList_->item(i)->isSelected()) chosen.push_back(i);
  if (chosen.empty()) {
    desktop_.Tell(this, QString::fromLatin1(kRecapNoGame), QString::fromLatin1(kRecapNoGameTitle),
                  Desktop::Icon::Warning);
    return;
  }
  reportPending_ = true;
  const bool html = fileType_->currentIndex() == 1;
  const std::filesystem::path path = RecapFilePath(s_.league, typed, html);
  if (RecapFileInUse(path) &&
      !desktop_.Ask(this, QString::fromLatin1(kRecapOverwrite), QString::fromLatin1(kRecapOverwrite)))
    return;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<GameBoxRecord> boxes;
  QStringList unread;
  for (int i : chosen) {
    const RecapGame& game = games_[static_cast<std::size_t>(i)];
    GameBoxRecord box;
    if (ReadGameBoxFile(s_, game.boxFile, box)) boxes.push_back(std::move(box));
    else unread << Q(game.text);
  }
  if (boxes.empty()) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, QStringLiteral("The box scores of the chosen games could not be read; no recap was written."),
                  windowTitle(), Desktop::Icon::Critical);
    return;
  }
  const RecapOptions options{.leaders = leaders_->isChecked(), .box = boxScore_->isChecked(), .html = html};
  try {
    WriteRecapFile(path, BuildRecapLines(boxes, s_.league, options));
  } catch (const FileError& e) {
    QApplication::restoreOverrideCursor();
    desktop_.Tell(this, QStringLiteral("The recap file could not be written.\n\n") + QString::fromUtf8(e.what()),
                  windowTitle(), Desktop::Icon::Critical);
    return;
  }
  QApplication::restoreOverrideCursor();
  if (!unread.isEmpty())
    desktop_.Tell(
        this,
        QStringLiteral("The box scores of these games could not be read and were left out:\n") + unread.join('\n'),
        windowTitle(), Desktop::Icon::Critical);
  desktop_.OpenLocalFile(QString::fromStdString(path.string()));
}

void GameRecapsWindow::ExitWindow() {
  RulesRecord& rules = s_.league.RulesRecord;
  rules.RecapsMarker = 99;
  rules.RecapsTeamIndex = StoredRecapTeamIndex(teamList_->currentIndex());
  rules.RecapsLeaders = leaders_->isChecked() ? 1 : 0;
  rules.RecapsBoxScore = boxScore_->isChecked() ? 1 : 0;
  try {
    SaveRules(s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The recap options could not be saved: ") + QString::fromUtf8(e.what()),
                  windowTitle(), Desktop::Icon::Critical);
  }
  hide();
}

void ShowGameRecaps(QWidget* owner, Session& session, Desktop& desktop) {
  auto* window = owner->findChild<GameRecapsWindow*>("ZoGameRecaps", Qt::FindDirectChildrenOnly);
  if (!window) window = new GameRecapsWindow(session, desktop, owner);
  window->OpenFromMenu();
  window->exec();
}

}  // namespace zo::ui
