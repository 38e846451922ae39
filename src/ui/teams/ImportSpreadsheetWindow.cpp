#include "ui/teams/ImportSpreadsheetWindow.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "teams/SpreadsheetImports.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

constexpr const char* kWithClassCaption =
    "IMPORT ROSTER DATA (W/CLASS) - No.,Player, Class, Pos, Ht, Wt, Birth Date, ,Exp, College  -  Roster Must "
    "Already Exist - This Tool Will Import Data For Players On The Team";
constexpr const char* kWithoutClassCaption =
    "IMPORT ROSTER DATA - No.,Player, Pos, Ht, Wt, Birth Date, ,Exp, College  -  Roster Must Already Exist - This "
    "Tool Will Import Data For Players On The Team";

QPushButton* WideButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  b->setMinimumHeight(36);
  return b;
}

}  // namespace

ImportSpreadsheetWindow::ImportSpreadsheetWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoImportSpreadsheet");
  setWindowTitle("Import Basketball Spreadsheet");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* withClass = WideButton(this, "ImportRosterDataCommand", kWithClassCaption);
  auto* withoutClass = WideButton(this, "ImportRosterDataCommandNOCLASS", kWithoutClassCaption);
  layout->addWidget(withClass);
  layout->addWidget(withoutClass);

  auto* frame = new QGroupBox("Text Format", this);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QVBoxLayout(frame);
  group_ = new QButtonGroup(this);
  group_->setExclusive(true);
  for (int option = 1; option <= 4; ++option) {
    auto* b = new QRadioButton(QString::fromLatin1(kStatisticsLayoutCaptions[option - 1]), frame);
    b->setObjectName(QString("StatOption%1").arg(option));
    if (option == 1) b->setFont(QFont("Monospace", b->font().pointSize()));
    group_->addButton(b, option);
    frameLayout->addWidget(b);
    options_[static_cast<std::size_t>(option - 1)] = b;
  }
  layout->addWidget(frame);

  auto* row = new QHBoxLayout;
  files_ = new QListWidget(this);
  files_->setObjectName("TextFile");
  files_->setMinimumHeight(160);
  auto* hint = new QLabel(" < Double-click team file to import stats. ", this);
  hint->setObjectName("Label1");
  row->addWidget(files_, 2);
  row->addWidget(hint, 1);
  layout->addLayout(row);
  auto* exit = new QPushButton("Exit", this);
  exit->setObjectName("Command1");
  exit->setAutoDefault(false);
  layout->addWidget(exit, 0, Qt::AlignRight);

  connect(withClass, &QPushButton::clicked, this, [this] { RosterDataClicked(true); });
  connect(withoutClass, &QPushButton::clicked, this, [this] { RosterDataClicked(false); });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this] { FileDoubleClicked(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(1000, 560);
}

void ImportSpreadsheetWindow::Activate(int side, int team) {
  side_ = side;
  team_ = team;
  changed_ = false;
  // The league folder's files as they are now.
  const QString current = files_->currentItem() != nullptr ? files_->currentItem()->text() : QString();
  files_->clear();
  for (const std::string& name : SpreadsheetFiles(s_)) files_->addItem(QString::fromStdString(name));
  const auto found = files_->findItems(current, Qt::MatchExactly);
  if (!found.isEmpty()) files_->setCurrentItem(found.front());
}

int ImportSpreadsheetWindow::Layout() const {
  const int id = group_->checkedId();
  return id >= 1 && id <= 4 ? id : 0;
}

std::string ImportSpreadsheetWindow::CurrentFile() const {
  return files_->currentItem() != nullptr ? files_->currentItem()->text().toStdString() : std::string();
}

void ImportSpreadsheetWindow::Show(const SpreadsheetOutcome& out) {
  if (out.message.empty()) return;
  const QString text = QString::fromStdString(out.message);
  desktop_.Tell(this, text, text, Desktop::IconOf(out.kind));
}

void ImportSpreadsheetWindow::RosterDataClicked(bool withClass) {
  const std::string file = CurrentFile();
  if (file.size() > 3) chosen_ = file;
  const SpreadsheetOutcome out = RunRosterDataImport(s_, side_, team_, file, withClass);
  changed_ = changed_ || out.changed;
  Show(out);
}

void ImportSpreadsheetWindow::FileDoubleClicked() {
  const int layout = Layout();
  if (layout == 0) {
    Show(RunStatisticsImport(s_, side_, team_, CurrentFile(), 0));
    return;
  }
  chosen_ = CurrentFile();
  const SpreadsheetOutcome out = RunStatisticsImport(s_, side_, team_, chosen_, layout);
  changed_ = changed_ || out.changed;
  Show(out);
  if (out.hide) accept();
}

bool ShowImportSpreadsheet(QWidget* owner, Session& session, Desktop& desktop, int side, int team) {
  auto* window = owner != nullptr ? owner->findChild<ImportSpreadsheetWindow*>(QString(), Qt::FindDirectChildrenOnly)
                                  : nullptr;
  if (window == nullptr) window = new ImportSpreadsheetWindow(session, desktop, owner);
  window->Activate(side, team);
  window->exec();
  const bool changed = window->changed();
  if (owner == nullptr) delete window;
  return changed;
}

}  // namespace zo::ui
