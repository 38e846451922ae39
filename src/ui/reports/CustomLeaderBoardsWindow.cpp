#include "ui/reports/CustomLeaderBoardsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kTwipsPerPixel = 15;
// The grid's heading column and data columns, in twips.
constexpr int kHeadingColumnTwips = 1000;
constexpr int kColumnTwips = 2000;

void Fill(QComboBox* box, const auto& names) {
  box->clear();
  for (const std::string& n : names) box->addItem(Q(n));
}

}  // namespace

CustomLeaderBoardsWindow::CustomLeaderBoardsWindow(Session& session, Desktop& desktop, BoardPlayers players,
                                                   QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), players_(players),
      model_(session.settings.SettingsRecord, session.league) {
  setObjectName(QStringLiteral("ZOLEADERBOARD"));
  setWindowTitle(QString::fromLatin1(kCustomLeadersTitle));
  if (parent) setWindowIcon(parent->windowIcon());
  ApplyWindowTexture(this);

  auto* outer = new QVBoxLayout(this);
  frame2_ = new QGroupBox(this);
  frame2_->setObjectName(QStringLiteral("Frame2"));
  frame2_->setAutoFillBackground(true);
  outer->addWidget(frame2_);
  auto* frameLayout = new QHBoxLayout(frame2_);
  auto* left = new QVBoxLayout;
  frameLayout->addLayout(left, 1);

  // The board and its list choices.
  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Current Report"), frame2_), 0, 0);
  reportList_ = new QComboBox(frame2_);
  reportList_->setObjectName(QStringLiteral("ReportList"));
  reportList_->setMinimumContentsLength(23);
  top->addWidget(reportList_, 1, 0);
  reportText_ = new QLineEdit(frame2_);
  reportText_->setObjectName(QStringLiteral("ReportText"));
  top->addWidget(reportText_, 2, 0);
  auto* choices = new QGridLayout;
  mainDisplay_ = new QComboBox(frame2_);
  mainDisplay_->setObjectName(QStringLiteral("MainDisplay"));
  mainList_ = new QComboBox(frame2_);
  mainList_->setObjectName(QStringLiteral("MainList"));
  subList_ = new QComboBox(frame2_);
  subList_->setObjectName(QStringLiteral("SubList"));
  choices->addWidget(new QLabel(QStringLiteral("Primary Leader"), frame2_), 0, 0, Qt::AlignRight);
  choices->addWidget(mainDisplay_, 0, 1);
  choices->addWidget(new QLabel(QStringLiteral("Primary Display"), frame2_), 1, 0, Qt::AlignRight);
  choices->addWidget(mainList_, 1, 1);
  choices->addWidget(new QLabel(QStringLiteral("Secondary Display"), frame2_), 2, 0, Qt::AlignRight);
  choices->addWidget(subList_, 2, 1);
  top->addLayout(choices, 0, 1, 3, 1, Qt::AlignRight);
  left->addLayout(top);

  // The key grid: fifteen sections of three columns.
  left->addWidget(new QLabel(QStringLiteral("Secondary Leaders"), frame2_));
  grid_ = new QTableWidget(kBoardSections, 3, frame2_);
  grid_->setObjectName(QStringLiteral("LeaderGrid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setWordWrap(false);
  // The sections fill the grid; a column is never narrower than its designed width.
  grid_->verticalHeader()->setMinimumWidth(kHeadingColumnTwips / kTwipsPerPixel);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid_->horizontalHeader()->setMinimumSectionSize(kColumnTwips / kTwipsPerPixel);
  grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid_->viewport()->installEventFilter(this);
  left->addWidget(grid_, 1);

  auto* frame3 = new QGroupBox(QStringLiteral("Key Statistic"), frame2_);
  frame3->setObjectName(QStringLiteral("Frame3"));
  auto* keyLayout = new QVBoxLayout(frame3);
  auto* keyHint = new QLabel(QStringLiteral("Click grid to enter key statistic onto the leader board."), frame3);
  keyHint->setWordWrap(true);
  keyLayout->addWidget(keyHint);
  keyList_ = new QComboBox(frame3);
  keyList_->setObjectName(QStringLiteral("KeyList"));
  keyList_->setMaxVisibleItems(20);
  keyLayout->addWidget(keyList_);
  auto* keyRow = new QHBoxLayout;
  keyRow->addWidget(frame3);
  keyRow->addStretch(1);
  left->addLayout(keyRow);

  // Teams, statistics line and the buttons.
  auto* frame1 = new QGroupBox(frame2_);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto* side = new QVBoxLayout(frame1);
  side->addWidget(new QLabel(QStringLiteral("Teams"), frame1));
  teamList_ = new QListWidget(frame1);
  teamList_->setObjectName(QStringLiteral("TEAMlist"));
  teamList_->setFixedWidth(1515 / kTwipsPerPixel + 40);
  side->addWidget(teamList_, 1);
  side->addWidget(new QLabel(QStringLiteral("Statistic"), frame1));
  statList_ = new QListWidget(frame1);
  statList_->setObjectName(QStringLiteral("Zlist"));
  statList_->setFixedSize(1515 / kTwipsPerPixel + 40, 48);
  side->addWidget(statList_);
  exit_ = new QPushButton(QStringLiteral("E&xit"), frame1);
  exit_->setObjectName(QStringLiteral("Command2"));
  clear_ = new QPushButton(QStringLiteral("&Clear Grid"), frame1);
  clear_->setObjectName(QStringLiteral("Command1"));
  build_ = new QPushButton(QStringLiteral("&Build/View Report"), frame1);
  build_->setObjectName(QStringLiteral("BuildViewCommand"));
  for (QPushButton* b : {exit_, clear_, build_}) {
    b->setMinimumHeight(555 / kTwipsPerPixel);
    b->setAutoDefault(false);
    side->addWidget(b);
  }
  frameLayout->addWidget(frame1);

  connect(reportList_, qOverload<int>(&QComboBox::activated), this, &CustomLeaderBoardsWindow::BoardChosen);
  connect(reportText_, &QLineEdit::editingFinished, this, &CustomLeaderBoardsWindow::NameEdited);
  connect(mainDisplay_, qOverload<int>(&QComboBox::activated), this, [this](int i) { model_.SetMainDisplay(i); });
  connect(mainList_, qOverload<int>(&QComboBox::activated), this, [this](int i) { model_.SetMainList(i); });
  connect(subList_, qOverload<int>(&QComboBox::activated), this, [this](int i) { model_.SetSubList(i); });
  connect(keyList_, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { model_.SetKeyCategory(keyList_->itemData(i).toInt()); });
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) model_.SelectTeams(row);
  });
  connect(statList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!filling_ && row >= 0) model_.SelectStatLine(row);
  });
  connect(exit_, &QPushButton::clicked, this, &CustomLeaderBoardsWindow::ExitWindow);
  connect(clear_, &QPushButton::clicked, this, &CustomLeaderBoardsWindow::ClearGrid);
  connect(build_, &QPushButton::clicked, this, &CustomLeaderBoardsWindow::BuildViewReport);

  SaveSettings();
  model_.Load();
  FillLists();
  DisplayKeyReport();
  resize(1000, 700);
}

void CustomLeaderBoardsWindow::FillLists() {
  filling_ = true;
  Fill(reportList_, model_.BoardListEntries());
  reportList_->setCurrentIndex(model_.CurrentBoard() - 1);
  statList_->clear();
  for (const std::string& n : StatLineNames()) statList_->addItem(Q(n));
  statList_->setCurrentRow(model_.CurrentStatLine() - 1);
  teamList_->clear();
  for (const std::string& n : model_.TeamListEntries()) teamList_->addItem(Q(n));
  teamList_->setCurrentRow(model_.TeamEntry());
  Fill(mainDisplay_, MainDisplayNames());
  Fill(mainList_, ListLengthNames());
  Fill(subList_, ListLengthNames());
  keyList_->clear();
  for (const KeyEntry& k : KeyListEntries()) keyList_->addItem(Q(k.Name), k.Category);
  keyList_->setCurrentIndex(0);
  model_.SetKeyCategory(0);
  filling_ = false;
}

void CustomLeaderBoardsWindow::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                  windowTitle(), Desktop::Icon::Critical);
  }
}

void CustomLeaderBoardsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  SaveSettings();
  DisplayKeyReport();
}

void CustomLeaderBoardsWindow::DisplayKeyReport() {
  filling_ = true;
  grid_->clearContents();
  QStringList rows, columns;
  for (int r = 1; r <= kBoardSections; ++r) rows << QStringLiteral("Section %1").arg(r);
  for (int p = 1; p <= 3; ++p) columns << QStringLiteral("Column %1").arg(p);
  grid_->setVerticalHeaderLabels(rows);
  grid_->setHorizontalHeaderLabels(columns);
  for (int r = 1; r <= kBoardSections; ++r)
    for (int p = 1; p <= 3; ++p) grid_->setItem(r - 1, p - 1, new QTableWidgetItem(Q(model_.GridCell(r, p))));
  subList_->setCurrentIndex(model_.ShownSubList());
  mainList_->setCurrentIndex(model_.ShownMainList());
  mainDisplay_->setCurrentIndex(model_.ShownMainDisplay());
  frame2_->setTitle(Q(model_.FrameCaption()));
  reportText_->setText(Q(model_.Board().Name));
  filling_ = false;
}

void CustomLeaderBoardsWindow::BoardChosen(int index) {
  model_.SelectBoard(std::max(0, index));
  DisplayKeyReport();
}

void CustomLeaderBoardsWindow::NameEdited() {
  model_.Rename(reportText_->text().toStdString());
  // The list shows the bare names until the window is opened again.
  filling_ = true;
  Fill(reportList_, model_.BareBoardNames());
  reportList_->setCurrentIndex(model_.CurrentBoard() - 1);
  filling_ = false;
  BoardChosen(model_.CurrentBoard() - 1);
}

void CustomLeaderBoardsWindow::Refuse() {
  const QString text = QString::fromLatin1(kDefaultBoardMessage);
  desktop_.Tell(this, text, text, Desktop::Icon::Warning);
}

void CustomLeaderBoardsWindow::GridPressed(int row, int column, Qt::MouseButton button) {
  const GridButton b = button == Qt::LeftButton    ? GridButton::Left
                       : button == Qt::RightButton ? GridButton::Right
                                                   : GridButton::Other;
  switch (model_.GridPress(row + 1, column + 1, b)) {
    case BoardEdit::Refused: Refuse(); break;
    case BoardEdit::Changed: DisplayKeyReport(); break;
    case BoardEdit::Ignored: break;
  }
}

bool CustomLeaderBoardsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = grid_->indexAt(mouse->position().toPoint());
    if (at.isValid()) {
      grid_->setCurrentCell(at.row(), at.column());
      GridPressed(at.row(), at.column(), mouse->button());
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CustomLeaderBoardsWindow::ClearGrid() {
  if (!model_.MayEdit()) {
    Refuse();
    return;
  }
  const QString question = QString::fromLatin1(kClearBoardQuestion);
  if (!desktop_.Ask(this, question, question)) return;
  model_.ClearGrid();
  DisplayKeyReport();
}

void CustomLeaderBoardsWindow::BuildViewReport() {
  if (model_.ReportRefused()) {
    const QString text = QString::fromLatin1(kRealStatsRefusal);
    desktop_.Tell(this, text, text, Desktop::Icon::Warning);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString failure;
  try {
    WriteCustomLeaderReport(s_, model_, players_);
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  QApplication::restoreOverrideCursor();
  if (!failure.isEmpty()) {
    desktop_.Tell(this, QStringLiteral("The report could not be written.\n\n") + failure, windowTitle(),
                  Desktop::Icon::Critical);
    return;
  }
  if (reports_) StatReportXXX(s_, *reports_);
}

void CustomLeaderBoardsWindow::ExitWindow() {
  SaveSettings();
  hide();
}

void ShowCustomLeaders(QWidget* parent, Session& session, Desktop& desktop, BoardPlayers players,
                       ReportPresenter* reports) {
  CustomLeaderBoardsWindow window(session, desktop, players, parent);
  window.SetReportPresenter(reports);
  window.exec();
}

void ShowCustomLeaders(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports) {
  ShowCustomLeaders(parent, session, desktop, DatabasePlayers(session.league), reports);
}

}  // namespace zo::ui
