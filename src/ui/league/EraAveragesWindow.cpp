/*
 * Shows one year's averages in two side-by-side sets of edit boxes, one group box per set, and
 * writes edits back to the session's league. The year shown lives in year_: a click in the list
 * changes it, DisplayYear fills every widget from it, and StoreBox stores a finished edit under
 * it. OK, Escape and the title bar's close all end in OkCommandClick, which asks whether to save
 * before the window closes. The window is kept under its owner and used again at the next opening.
 */
#include "ui/league/EraAveragesWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/DataFolders.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

EraAveragesWindow::EraAveragesWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  // ShowEraAverages finds the kept window by this name, so the two strings must stay the same.
  setObjectName("ZOERAFORM");
  setWindowTitle(QString::fromLatin1(kEraWindowCaption));
  if (parent) setWindowIcon(parent->windowIcon());

  years_ = new QListWidget(this);
  years_->setObjectName("YEARLIST");
  for (int i = 0; i < kEraListItems; ++i) years_->addItem(Q(EraYearItem(i)));
  years_->setMaximumWidth(110);
  yearLabel_ = new QLabel(this);
  yearLabel_->setObjectName("YEARLABEL");
  QFont big = yearLabel_->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  yearLabel_->setFont(big);
  auto* location = new QLabel(Q("ZOERA file location:" + FolderText(ProgramFolder())), this);
  location->setObjectName("Label5");
  location->setWordWrap(true);
  auto* note = new QLabel(QString::fromLatin1(kEraWindowNote), this);
  note->setObjectName("Label10");
  note->setWordWrap(true);
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName("OKCOMMAND");
  // Push buttons in a dialog are auto-default unless told otherwise: Enter in a box would then
  // press OK and close the window instead of only finishing the edit.
  ok->setDefault(false);
  ok->setAutoDefault(false);

  auto* framesLayout = new QVBoxLayout;
  for (int f = 0; f < 2; ++f) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(f));
    frames_[static_cast<std::size_t>(f)] = frame;
    auto* grid = new QGridLayout(frame);
    auto* games = new QLabel(QStringLiteral("Games"), frame);
    games->setObjectName("Label2");
    grid->addWidget(games, 0, 0);
    // Each box sits under its heading: Games, then FGA..FTM, then Reb..PF.
    for (std::size_t i = 0; i < kEraBoxNames.size(); ++i) {
      const EraBoxName& name = kEraBoxNames[i];
      auto* edit = new QLineEdit(frame);
      edit->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name.control)).arg(f));
      edit->setMaximumWidth(70);
      boxes_[static_cast<std::size_t>(f)][i] = edit;
      const EraBox box = name.box;
      // The frame and box are captured by value because the loop's locals are gone when the signal
      // fires. It comes on Enter or when the box loses the focus, not on each keystroke.
      connect(edit, &QLineEdit::editingFinished, this, [this, f, box] { StoreBox(f, box); });
      // Box i = 3 lands in row 3, column 2, and i = 7 in row 5, column 0; each heading takes the
      // row above.
      int row = 1, col = 0;
      if (i >= 1 && i <= 6) {
        row = 3;
        col = static_cast<int>(i) - 1;
      } else if (i >= 7) {
        row = 5;
        col = static_cast<int>(i) - 7;
      }
      auto* heading = new QLabel(QString::fromLatin1(name.heading), frame);
      grid->addWidget(heading, row - 1, col);
      if (i == 0) heading->hide();  // the Games label above stands for it
      grid->addWidget(edit, row, col);
    }
    for (int k = 0; k < 3; ++k) {
      auto* pct = new QLabel(frame);
      // Numbered on across both frames: frame 1 with k = 2 gives Label6_5, in column 5.
      pct->setObjectName(QStringLiteral("Label6_%1").arg(3 * f + k));
      percentages_[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)] = pct;
      grid->addWidget(pct, 1, 2 * k + 1, Qt::AlignLeft);  // over the made box of its pair
    }
    framesLayout->addWidget(frame);
  }

  auto* right = new QVBoxLayout;
  right->addWidget(yearLabel_);
  right->addLayout(framesLayout);
  right->addWidget(note);
  right->addWidget(location);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(years_);
  layout->addLayout(right, 1);

  connect(years_, &QListWidget::currentRowChanged, this, &EraAveragesWindow::YearListClick);
  connect(ok, &QPushButton::clicked, this, &EraAveragesWindow::OkCommandClick);

  // Set only here, so a later opening of the kept window starts at the year last shown.
  year_ = EraOpeningYear(s_.settings.EditionYear);
  DisplayYear();
}

void EraAveragesWindow::DisplayYear() {
  const EraYearTexts t = EraYearDisplay(s_.league, year_);
  yearLabel_->setText(Q(t.yearLabel));
  {
    // Without the block, moving the row would call YearListClick, which calls this method again.
    const QSignalBlocker block(years_);
    years_->setCurrentRow(t.listIndex);
  }
  for (std::size_t f = 0; f < 2; ++f) {
    frames_[f]->setTitle(Q(t.frames[f].caption));
    for (std::size_t i = 0; i < kEraBoxNames.size(); ++i) {
      QLineEdit* edit = boxes_[f][i];
      const QSignalBlocker block(edit);
      edit->setText(Q(t.frames[f].boxes[i]));
    }
    for (std::size_t k = 0; k < 3; ++k) percentages_[f][k]->setText(Q(t.frames[f].percentages[k]));
  }
}

// Row -1 means the list has no current item, and the year stays. A box being edited loses the
// focus to the clicked list first, so its text is stored under the old year before year_ changes.
void EraAveragesWindow::YearListClick(int row) {
  if (row < 0) return;
  year_ = kEraListFirstYear + row;
  DisplayYear();
}

void EraAveragesWindow::StoreBox(int frame, EraBox box) {
  // A box also loses the focus while the window closes: that is no edit.
  if (finishing_ || !isVisible()) return;
  const std::string text = Box(frame, box)->text().toStdString();
  // The shown texts are rebuilt only when the store asks for it; other outcomes leave the boxes as
  // typed.
  if (StoreEraBox(s_.league, frame, year_, box, text) == EraStoreOutcome::Redisplay) DisplayYear();
}

void EraAveragesWindow::OkCommandClick() {
  if (finishing_) return;
  // The box being edited is stored first (a click on OK takes the focus from it; a key does not).
  if (QWidget* focused = focusWidget()) focused->clearFocus();
  // Set only after the focus is cleared, since StoreBox ignores edits from here on. It also stops
  // a second call while the question is open.
  finishing_ = true;
  const bool save = desktop_.Ask(this, QString::fromLatin1(kSaveEraQuestion), QString::fromLatin1(kSaveEraQuestion),
                                 Desktop::Icon::Question);
  const std::string problem = FinishEraWindow(s_.league, s_.settings.EditionYear, save);
  // A problem is reported, but the window still closes.
  if (!problem.empty()) desktop_.Tell(this, Q(problem), Q(problem), Desktop::Icon::Critical);
  QDialog::done(QDialog::Accepted);
  // The same window object is shown again later, and would store no edits and refuse to close if
  // this stayed set.
  finishing_ = false;
}

// QDialog routes Escape and the close button here, so neither skips the save question.
void EraAveragesWindow::reject() { OkCommandClick(); }

// The owner must not be null: it is searched for the kept window and owns a new one. The session
// and desktop are used only when the window is made; exec returns once it is closed.
void ShowEraAverages(QWidget* owner, Session& session, Desktop& desktop) {
  auto* window = owner->findChild<EraAveragesWindow*>("ZOERAFORM", Qt::FindDirectChildrenOnly);
  if (!window) window = new EraAveragesWindow(session, desktop, owner);
  window->exec();
}

}  // namespace zo::ui
