#include "ui/reports/ReportLayoutWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/SettingsRecord.h"
#include "data/StatCategories.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kListNames[] = {"MainList", "PerGameList", "Per48List",    "HomeList",   "RoadList",
                                      "HIlist",   "ShootingList", "SpecialList", "RatingsList"};
constexpr int kTwipsPerPixel = 15;

}  // namespace

ReportLayoutWindow::ReportLayoutWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZOVIEWDATAPREFERENCES"));
  setWindowTitle(QStringLiteral("Report Layout"));
  setModal(true);

  auto* modify = new QGroupBox(QStringLiteral("Modify Report"), this);
  auto* left = new QVBoxLayout(modify);
  reportList_ = new QComboBox(modify);
  reportList_->setObjectName("ReportList");
  reportList_->setMaxVisibleItems(20);
  left->addWidget(reportList_);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(QStringLiteral("Report Name"), modify));
  reportText_ = new QLineEdit(modify);
  reportText_->setObjectName("ReportText");
  nameRow->addWidget(reportText_, 1);
  left->addLayout(nameRow);
  left->addWidget(new QLabel(QStringLiteral("Column/Statistic"), modify));
  columnList_ = new QTableWidget(kLayoutColumnRows, 1, modify);
  columnList_->setObjectName("ColumnList");
  columnList_->horizontalHeader()->hide();
  columnList_->verticalHeader()->hide();
  columnList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  columnList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  columnList_->setSelectionMode(QAbstractItemView::SingleSelection);
  columnList_->setColumnWidth(0, 3000 / kTwipsPerPixel);
  columnList_->verticalHeader()->setDefaultSectionSize(18);
  columnList_->setMinimumHeight(18 * kLayoutColumnRows + 4);
  columnList_->setMinimumWidth(3000 / kTwipsPerPixel + 4);
  left->addWidget(columnList_, 1);
  auto* buttons = new QHBoxLayout;
  delete_ = new QPushButton(QStringLiteral("Delete Column"), modify);
  delete_->setObjectName("DELETECommand2");
  ok_ = new QPushButton(QStringLiteral("&Ok"), modify);
  ok_->setObjectName("Command1");
  buttons->addWidget(delete_);
  buttons->addWidget(ok_);
  left->addLayout(buttons);

  auto* available = new QGroupBox(QStringLiteral("Available Columns"), this);
  auto* grid = new QGridLayout(available);
  int k = 0;
  for (CategoryList list : kCategoryLists) {
    auto* label = new QLabel(QString::fromLatin1(CategoryListLabel(list)), available);
    auto* box = new QComboBox(available);
    box->setObjectName(kListNames[k]);
    box->setMaxVisibleItems(20);
    for (int code : CategoryListCodes(list)) box->addItem(Q(StatCategoryName(code)));
    // Filling and selecting the first entries change no report.
    if (box->count() > 0) box->setCurrentIndex(0);
    grid->addWidget(label, k, 0);
    grid->addWidget(box, k, 1);
    lists_[static_cast<std::size_t>(k)] = box;
    connect(box, qOverload<int>(&QComboBox::activated), this, [this, list](int p) { ChooseCategory(list, p); });
    ++k;
  }
  auto* advice =
      new QLabel(QStringLiteral("To enter a statistic, highlight the column at left and click on a statistic from above."),
                 available);
  advice->setWordWrap(true);
  grid->addWidget(advice, k, 0, 1, 2);
  grid->setRowStretch(k + 1, 1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(modify, 1);
  layout->addWidget(available, 1);

  connect(reportList_, qOverload<int>(&QComboBox::activated), this, &ReportLayoutWindow::ChooseReport);
  connect(reportText_, &QLineEdit::editingFinished, this, &ReportLayoutWindow::NameLeft);
  connect(columnList_, &QTableWidget::cellClicked, this, [this](int row, int) { ChooseColumnRow(row); });
  connect(delete_, &QPushButton::clicked, this, &ReportLayoutWindow::DeleteColumn);
  connect(ok_, &QPushButton::clicked, this, &ReportLayoutWindow::Ok);
}

void ReportLayoutWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  WriteSettings();
  filling_ = true;
  reportList_->clear();
  for (const std::string& entry : ReportLayoutEntries(s_.settings.SettingsRecord)) reportList_->addItem(Q(entry));
  reportList_->setCurrentIndex(-1);
  filling_ = false;
  editor_.Activate(s_.settings.SettingsRecord.PlayerReportNumber);
  reportText_->setText(Q(editor_.ReportName(s_.settings.SettingsRecord)));
  DisplayKeyReport();
}

void ReportLayoutWindow::DisplayKeyReport() {
  const std::vector<std::string> rows = zo::DisplayKeyReport(s_.settings.SettingsRecord, editor_.report());
  for (int r = 0; r < kLayoutColumnRows; ++r) {
    const QString text = r < static_cast<int>(rows.size()) ? Q(rows[static_cast<std::size_t>(r)]) : QString();
    auto* item = columnList_->item(r, 0);
    if (!item) {
      item = new QTableWidgetItem;
      columnList_->setItem(r, 0, item);
    }
    item->setText(text);
  }
  columnList_->setColumnWidth(0, 3000 / kTwipsPerPixel);
}

void ReportLayoutWindow::ChooseReport(int position) {
  if (filling_) return;
  editor_.ChooseReport(position);
  reportText_->setText(Q(editor_.ReportName(s_.settings.SettingsRecord)));
  DisplayKeyReport();
}

void ReportLayoutWindow::NameLeft() { editor_.Rename(s_.settings.SettingsRecord, reportText_->text().toStdString()); }

void ReportLayoutWindow::Refused(const std::string& message) {
  if (message.empty()) return;
  desktop_.Tell(this, Q(message), Q(message), Desktop::Icon::Warning);
}

void ReportLayoutWindow::ChooseColumnRow(int row) { Refused(editor_.ChooseColumnRow(row)); }

void ReportLayoutWindow::ChooseCategory(CategoryList list, int position) {
  QComboBox* box = CategoryBox(list);
  if (position < 0 || position >= box->count()) return;
  const std::string message = editor_.ChooseCategory(s_.settings.SettingsRecord, list, box->itemText(position).toStdString());
  if (!message.empty()) {
    Refused(message);
    return;
  }
  DisplayKeyReport();
}

void ReportLayoutWindow::DeleteColumn() {
  const std::string message = editor_.DeleteColumn(s_.settings.SettingsRecord);
  if (!message.empty()) {
    Refused(message);
    return;
  }
  DisplayKeyReport();
}

bool ReportLayoutWindow::WriteSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
    return true;
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + QString::fromUtf8(e.what()),
                  QStringLiteral("Report Layout"), Desktop::Icon::Critical);
    return false;
  }
}

void ReportLayoutWindow::Ok() {
  // A name typed and not yet left counts as left: the button takes the focus from it.
  if (reportText_->isModified()) NameLeft();
  WriteSettings();
  accept();
}

}  // namespace zo::ui
