#include "ui/app/PathLabel.h"
#include "ui/league/ZipLeagueFilesWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <exception>

#include "data/LeagueLoad.h"
#include "data/Paths.h"
#include "data/Scores.h"
#include "league/LeagueZip.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/StepProgress.h"
#include "ui/app/WindowTexture.h"
#include "ui/league/FolderChooser.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

ZipDay Today() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

struct GroupBox {
  const char* objectName;
  const char* caption;
  bool ticked;
};
constexpr GroupBox kGroups[] = {
    {"PlayerCheck", "Player and Team Files", true}, {"ScheduleCheck", "Schedule", true},
    {"RulesCheck", "League Rules", true},           {"RecordsCheck", "League Records", true},
    {"BoxScoreCheck", "Box Scores (listed above)", true}, {"TeamLogosCheck", "Team Logos", false},
    {"AddressBookCheck", "Address Book", false},
};

}  // namespace

ZipLeagueFilesWindow::ZipLeagueFilesWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOZIPLEAGUEFILES");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Zip League Files"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);

  auto* nameFrame = new QGroupBox(QStringLiteral("Zip File Name"), this);
  nameFrame->setObjectName("Frame3");
  auto* nameRow = new QHBoxLayout(nameFrame);
  name_ = new QLineEdit(nameFrame);
  name_->setObjectName("Text1");
  name_->setMaxLength(static_cast<int>(kZipNameLength));
  nameRow->addWidget(name_, 1);
  auto* extension = new QLabel(QStringLiteral(" .zip "), nameFrame);
  extension->setObjectName("ZipExtensionLabel");
  nameRow->addWidget(extension);
  includeDate_ = new QCheckBox(QStringLiteral("Include Date"), nameFrame);
  includeDate_->setObjectName("IncludeDateInName");
  includeDate_->setToolTip(QStringLiteral(" Include today's date in zip file name. "));
  nameRow->addWidget(includeDate_);
  connect(includeDate_, &QCheckBox::clicked, this, &ZipLeagueFilesWindow::IncludeDateClicked);
  left->addWidget(nameFrame);

  auto* saveRow = new QHBoxLayout;
  auto* saveLabel = new QLabel(QStringLiteral("Save To:"), this);
  saveLabel->setObjectName("Label2");
  saveTo_ = new PathLabel(this);
  saveTo_->setObjectName("Label1");
  saveRow->addWidget(saveLabel);
  saveRow->addWidget(saveTo_, 1);
  left->addLayout(saveRow);
  chooser_ = new FolderChooser(FolderWindow::ZipLeagueFiles, session, desktop, this);
  chooser_->setObjectName("Frame5");
  connect(chooser_, &FolderChooser::FolderChanged, this,
          [this](const QString& folder) { saveTo_->setText(QDir::toNativeSeparators(folder)); });
  left->addWidget(chooser_, 1);

  auto* groups = new QGroupBox(QStringLiteral("Files To Include"), this);
  groups->setObjectName("Frame2");
  auto* groupLayout = new QGridLayout(groups);
  int k = 0;
  for (const GroupBox& g : kGroups) {
    auto* box = new QCheckBox(QString::fromLatin1(g.caption), groups);
    box->setObjectName(g.objectName);
    box->setChecked(g.ticked);
    groupLayout->addWidget(box, k / 2, k % 2);
    ++k;
  }
  left->addWidget(groups);

  auto* boxes = new QGroupBox(QStringLiteral("Box Score Files"), this);
  boxes->setObjectName("Frame1");
  auto* boxLayout = new QVBoxLayout(boxes);
  model_ = new QStandardItemModel(0, 5, this);
  grid_ = new QTableView(boxes);
  grid_->setObjectName("GameGrid");
  grid_->setModel(model_);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->verticalHeader()->hide();
  grid_->setMinimumSize(420, 300);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& i) { ClickCell(i.row(), i.column()); });
  boxLayout->addWidget(grid_, 1);
  auto* selectRow = new QHBoxLayout;
  auto* all = new QPushButton(QStringLiteral("Select &All"), boxes);
  all->setObjectName("Command1");
  auto* none = new QPushButton(QStringLiteral("Select &None"), boxes);
  none->setObjectName("Command2");
  connect(all, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(none, &QPushButton::clicked, this, [this] { SelectAll(false); });
  auto* recentLabel = new QLabel(QStringLiteral("Select Most Recent:"), boxes);
  recentLabel->setObjectName("Label3");
  mostRecent_ = new QComboBox(boxes);
  mostRecent_->setObjectName("SelectMostRecentGames");
  mostRecent_->setMaximumWidth(160);
  connect(mostRecent_, &QComboBox::activated, this, &ZipLeagueFilesWindow::ChooseMostRecent);
  for (QWidget* w : {static_cast<QWidget*>(all), static_cast<QWidget*>(none), static_cast<QWidget*>(recentLabel),
                     static_cast<QWidget*>(mostRecent_)})
    selectRow->addWidget(w);
  boxLayout->addLayout(selectRow);
  right->addWidget(boxes, 1);

  auto* buttons = new QHBoxLayout;
  auto* begin = new QPushButton(QStringLiteral("Begin &Zip"), this);
  begin->setObjectName("Command4");
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command3");
  for (QPushButton* b : {all, none, begin, cancel}) b->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  connect(begin, &QPushButton::clicked, this, &ZipLeagueFilesWindow::BeginZip);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(1100, 620);
}

QCheckBox* ZipLeagueFilesWindow::Group(const char* objectName) const { return findChild<QCheckBox*>(objectName); }

QString ZipLeagueFilesWindow::DefaultName() const {
  return Q(DefaultZipName(s_.league.LeagueFolderName, includeDate_->isChecked(), Today()));
}

void ZipLeagueFilesWindow::showEvent(QShowEvent* event) {
  includeDate_->setChecked(s_.league.RulesRecord.ZipWithDate == 1);
  chooser_->OpenFolder(Q(s_.league.LeagueFolder));
  saveTo_->setText(QDir::toNativeSeparators(Q(s_.league.LeagueFolder)));
  name_->setText(DefaultName());
  try {
    LoadScores(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
  }
  DisplayGames();
  SelectAll(true);
  QDialog::showEvent(event);
}

void ZipLeagueFilesWindow::DisplayGames() {
  mostRecent_->clear();
  for (const std::string& item : MostRecentItems(s_.league.ScoresCount)) mostRecent_->addItem(Q(item));
  model_->clear();
  model_->setColumnCount(5);
  model_->setHorizontalHeaderLabels({"", "Y/N", "Game Score", "     Date", "         Played"});
  records_.clear();
  chosen_.clear();
  for (const LeagueZipRow& row : LeagueZipRows(s_.league)) {
    QList<QStandardItem*> cells{new QStandardItem(QString::number(row.record)), new QStandardItem(),
                                new QStandardItem(Q(row.score)), new QStandardItem(Q(row.date)),
                                new QStandardItem(Q(row.played))};
    cells[2]->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    model_->appendRow(cells);
    records_.push_back(row.record);
    chosen_.push_back(false);
  }
  grid_->hideColumn(0);
  const int width = std::max(grid_->viewport()->width(), 400);
  const int shares[] = {0, 6, 61, 11, 17};
  for (int c = 1; c < 5; ++c) grid_->setColumnWidth(c, width * shares[c] / 100);
}

void ZipLeagueFilesWindow::SetRow(int row, bool chosen) {
  if (row < 0 || row >= static_cast<int>(chosen_.size())) return;
  chosen_[static_cast<std::size_t>(row)] = chosen;
  model_->item(row, 1)->setText(chosen ? QStringLiteral("Yes") : QString());
}

void ZipLeagueFilesWindow::SelectAll(bool on) {
  for (int r = 0; r < static_cast<int>(chosen_.size()); ++r) SetRow(r, on);
}

void ZipLeagueFilesWindow::ClickCell(int row, int column) {
  if (column != 1 || row < 0 || row >= static_cast<int>(chosen_.size())) return;
  SetRow(row, !chosen_[static_cast<std::size_t>(row)]);
}

void ZipLeagueFilesWindow::ChooseMostRecent(int index) {
  const int n = MostRecentCount(mostRecent_->itemText(index).toStdString());
  for (int r = 0; r < n && r < static_cast<int>(chosen_.size()); ++r) SetRow(r, true);
}

std::vector<int> ZipLeagueFilesWindow::ChosenGames() const {
  std::vector<int> out;
  for (std::size_t r = 0; r < chosen_.size(); ++r)
    if (chosen_[r]) out.push_back(records_[r]);
  return out;
}

void ZipLeagueFilesWindow::IncludeDateClicked() {
  // What was typed goes: the name starts again from the folder's name.
  name_->setText(DefaultName());
  s_.league.RulesRecord.ZipWithDate = includeDate_->isChecked() ? 1 : 0;
  try {
    SaveRules(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), windowTitle(), Desktop::IconOf(e));
  }
}

void ZipLeagueFilesWindow::BeginZip() {
  const std::string archive = LeagueZipFileName(name_->text().toStdString());
  if (archive.empty()) {
    const QString text = Q(std::string(kSpecifyZipFile));
    desktop_.Tell(this, text, text, Desktop::Icon::Warning);
    return;
  }
  QString folder = chooser_->Folder();
  if (!folder.endsWith('/')) folder += '/';
  const std::string where = folder.toStdString();
  if (LeagueZipAsksToOverwrite(fs::path(where), archive) &&
      !desktop_.AskDefaultNo(this, Q(LeagueZipOverwriteQuestion(where, archive)), QStringLiteral("Overwrite"),
                             Desktop::Icon::Warning))
    return;
  LeagueZipChoice choice;
  choice.players = Group("PlayerCheck")->isChecked();
  choice.schedule = Group("ScheduleCheck")->isChecked();
  choice.rules = Group("RulesCheck")->isChecked();
  choice.records = Group("RecordsCheck")->isChecked();
  choice.boxScores = Group("BoxScoreCheck")->isChecked();
  choice.logos = Group("TeamLogosCheck")->isChecked();
  choice.addressBook = Group("AddressBookCheck")->isChecked();
  choice.games = ChosenGames();
  const fs::path logos =
      s_.settings.TeamLogosFolder.empty() ? DataRoot() / "TeamLogos" : fs::path(s_.settings.TeamLogosFolder);
  // A season's boxes and films are tens of thousands of files: a long zip shows how far it is
  // and can be cancelled.
  LeagueZipResult r;
  RunWithStepProgress(this,
                      {.objectName = "ZipLeagueProgress",
                       .label = QStringLiteral("Zipping the league files..."),
                       .cancel = QStringLiteral("Cancel"),
                       .title = windowTitle(),
                       .steps = kLeagueZipSteps,
                       .minimumWidth = 360,
                       .showAfterMs = progressAfterMs_},
                      [&](const StepCallback& step) { r = MakeLeagueZip(s_, where, archive, choice, logos, step); });
  if (r.cancelled) return;
  if (!r.written) {
    desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::IconOf(r.kind));
    return;
  }
  if (r.missing.empty()) {
    desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::Icon::Information);
  } else {
    QStringList missing;
    for (const std::string& name : r.missing) missing.push_back(Q(name));
    desktop_.TellList(this, Q(r.message), missing, windowTitle(), Desktop::Icon::Information);
  }
  accept();
}

void ShowZipLeagueFiles(QWidget* parent, Session& session, Desktop& desktop) {
  ZipLeagueFilesWindow window(session, desktop, parent);
  window.exec();
}

}  // namespace zo::ui
