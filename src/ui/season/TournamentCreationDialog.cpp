/*
 * Lets the user mark teams for automatic berths, choose a size, series length and pairings option,
 * and write a new tournament into the playoff model. The constructor only builds widgets; the team
 * rows are loaded from the creator model when the dialog is shown. Berths live in that model, and
 * the list's highlights and the berth label are redrawn from it after a change. The other choices
 * live in their widgets alone and are read when the tournament is created.
 */
#include "ui/season/TournamentCreationDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/RecordFile.h"
#include "season/TournamentCreation.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds a list just tall enough to show its items without scrolling. The items go in first
// because the height is measured from row 0: with an 18-pixel row, 4 items and a 1-pixel frame it
// is 18 * 4 + 2 + 4 = 78. `count` must not exceed the length of `items`.
QListWidget* ChoiceList(QWidget* parent, const char* name, const char* const* items, int count, int selected) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  for (int i = 0; i < count; ++i) list->addItem(QString::fromLatin1(items[i]));
  list->setCurrentRow(selected);
  list->setFixedHeight(list->sizeHintForRow(0) * count + 2 * list->frameWidth() + 4);
  return list;
}

}  // namespace

TournamentCreationDialog::TournamentCreationDialog(Session& s, Desktop& desktop, zo::PlayoffWindow& playoffs,
                                                   QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), playoffs_(playoffs), model_(s) {
  setObjectName(QStringLiteral("ZoCreateTournament"));
  setWindowTitle(QString::fromLatin1(kTournamentCreationCaption));
  setWindowIcon(QApplication::windowIcon());
  setModal(true);

  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  teamList_ = new QListWidget(this);
  teamList_->setObjectName(QStringLiteral("TeamList"));
  teamList_->setSelectionMode(QAbstractItemView::MultiSelection);
  teamList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Half the width of 34 letters is 17 columns in the fixed-pitch font, plus 60 pixels: with
  // 8-pixel letters, 272 / 2 + 60 = 196.
  teamList_->setMinimumWidth(teamList_->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('W'))) / 2 + 60);
  teamList_->setMinimumHeight(360);
  // A click gives the row's team a berth or takes it away; the selection follows the model.
  connect(teamList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The row number is the model's index, so the list must keep the order of the model's rows. Qt
    // has already flipped the highlight on the click; ShowRows sets it again from the berths.
    model_.Toggle(teamList_->row(item));
    ShowRows();
    ShowBerthCount();
  });
  left->addWidget(teamList_, 1);
  berthLabel_ = new QLabel(this);
  berthLabel_->setObjectName(QStringLiteral("AutomaticBerthLabel"));
  left->addWidget(berthLabel_);
  clearBerths_ = new QPushButton(QStringLiteral("Clear Automatic Berths"), this);
  clearBerths_->setObjectName(QStringLiteral("ClearAutomaticBerthsCommand"));
  connect(clearBerths_, &QPushButton::clicked, this, [this] {
    const QString question = QString::fromLatin1(kClearBerthsQuestion);
    if (!desktop_.Ask(this, question, question, Desktop::Icon::Question)) return;
    model_.ClearBerths();
    ShowRows();
    ShowBerthCount();
  });
  left->addWidget(clearBerths_);
  outer->addLayout(left, 1);

  auto* options = new QGroupBox(QString::fromLatin1(kTournamentOptionsCaption), this);
  options->setObjectName(QStringLiteral("OptionsFrame"));
  auto* v = new QVBoxLayout(options);
  v->addWidget(new QLabel(QStringLiteral("Teams"), options));
  // The last of the three sizes starts selected. Rows here are indexes into kTournamentSizes, so
  // the two tables must keep the same order.
  sizeList_ = ChoiceList(options, "SizeList", kTournamentSizeItems, 3, 2);
  v->addWidget(sizeList_);
  v->addWidget(new QLabel(QStringLiteral("Series Length"), options));
  lengthList_ = ChoiceList(options, "SeriesCtList", kTournamentLengthItems, 4, 0);
  v->addWidget(lengthList_);
  pairingsCheck_ = new QCheckBox(QStringLiteral("Set Pairings"), options);
  pairingsCheck_->setObjectName(QStringLiteral("SetPairingsCheck"));
  v->addWidget(pairingsCheck_);
  create_ = new QPushButton(QStringLiteral("Create Tournament"), options);
  create_->setObjectName(QStringLiteral("CreateTournamentCommand"));
  connect(create_, &QPushButton::clicked, this, &TournamentCreationDialog::Create);
  v->addWidget(create_);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), options);
  cancel_->setObjectName(QStringLiteral("CancelCommand"));
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  v->addWidget(cancel_);
  v->addStretch(1);
  outer->addWidget(options);
}

void TournamentCreationDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// A failed read returns before the list is touched, so the rows shown earlier stay. Qt stacks
// override cursors: each path pops the one set here, and does so before a message box can appear
// under the wait cursor.
void TournamentCreationDialog::Activate() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    model_.Activate();
  } catch (const FileError& e) {
    QApplication::restoreOverrideCursor();
    Tell(std::string("The teams could not be read.\n\n") + e.what(), Desktop::IconOf(e));
    return;
  }
  QApplication::restoreOverrideCursor();
  {
    // Keeps the list from signalling selection or current-row changes while it is only partly
    // filled.
    const QSignalBlocker block(teamList_);
    teamList_->clear();
    for (const TournamentCreatorRow& row : model_.Rows()) teamList_->addItem(Q(row.text));
  }
  ShowRows();
  ShowBerthCount();
}

void TournamentCreationDialog::ShowRows() {
  const QSignalBlocker block(teamList_);
  const auto& rows = model_.Rows();
  // Stops at the shorter of the two, so a list and a model of different lengths are never indexed
  // past their ends.
  for (int i = 0; i < teamList_->count() && i < static_cast<int>(rows.size()); ++i)
    teamList_->item(i)->setSelected(rows[static_cast<std::size_t>(i)].berth);
}

void TournamentCreationDialog::ShowBerthCount() { berthLabel_->setText(Q(model_.BerthCaption())); }

void TournamentCreationDialog::Tell(const std::string& text, Desktop::Icon icon) {
  desktop_.Tell(this, Q(text), Q(text), icon);
}

void TournamentCreationDialog::Create() {
  // currentRow is -1 when no row is current; that counts as row 0, and the index is capped at 2,
  // the last size.
  const int sizeRow = std::max(0, sizeList_->currentRow());
  const int size = kTournamentSizes[std::min(sizeRow, 2)];
  // An empty refusal means the size can be made. Checking it first spares the user the overwrite
  // question for a tournament that would be turned down.
  if (const std::string refusal = model_.Refusal(size); !refusal.empty()) return Tell(refusal, Desktop::Icon::Warning);
  // Asked every time, settings or none: it warns of what it would overwrite.
  const QString question = QString::fromLatin1(kTournamentOverwriteQuestion);
  if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The size goes in as a value, but the series length as its row number in the list.
    model_.Create(playoffs_, size, std::max(0, lengthList_->currentRow()), pairingsCheck_->isChecked());
  } catch (const FileError& e) {
    QApplication::restoreOverrideCursor();
    // The dialog stays open after a failed save, with the choices still set for another try.
    return Tell(std::string("The tournament could not be saved.\n\n") + e.what(), Desktop::IconOf(e));
  }
  QApplication::restoreOverrideCursor();
  Tell(kTournamentCreated, Desktop::Icon::Information);
  accept();
}

}  // namespace zo::ui
