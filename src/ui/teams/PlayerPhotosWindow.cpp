#include "ui/app/PathLabel.h"
#include "ui/teams/PlayerPhotosWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/teams/NamedWidgets.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Css(std::int32_t rgb) {
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

const char* const kFormatNames[] = {"FirstLastCheck", "LastFirstCheck", "ComaFirstLastCheck", "ComaLastFirstCheck"};
const char* const kFormatCaptions[] = {"Default Photo Names - First_Last", "Default Photo Names - Last_First",
                                       "Default Photo Names - First,Last", "Default Photo Names - Last,First"};

QLabel* Picture(const char* name, QWidget* parent) {
  auto* l = NamedLabel(name, QString(), parent);
  l->setFixedSize(120, 180);
  l->setScaledContents(true);
  l->setFrameShape(QFrame::Box);
  return l;
}

}  // namespace

PlayerPhotosWindow::PlayerPhotosWindow(Session& session, Desktop& desktop, int side, int team, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), team_(team), model_(session, side, team) {
  setObjectName("ZOPHOTOS");
  ApplyWindowTexture(this);
  setWindowTitle("Player Photos");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* outer = new QHBoxLayout(this);

  // The players and their boxes.
  auto* left = new QVBoxLayout;
  teamLabel_ = NamedLabel("TEAMLABEL", QString(), this);
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setAutoFillBackground(true);
  left->addWidget(teamLabel_);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName("PLAYERlist");
  left->addWidget(playerList_, 1);
  playerLabel_ = NamedLabel("PLAYERlabel", QString(), this);
  playerLabel_->setAlignment(Qt::AlignCenter);
  left->addWidget(playerLabel_);
  auto* boxes = new QGridLayout;
  nickname_ = new QLineEdit(this);
  nickname_->setObjectName("NicknameText");
  uniform_ = new QLineEdit(this);
  uniform_->setObjectName("UniformText");
  boxes->addWidget(new QLabel("Nickname", this), 0, 0);
  boxes->addWidget(nickname_, 0, 1);
  boxes->addWidget(new QLabel("Uniform", this), 1, 0);
  boxes->addWidget(uniform_, 1, 1);
  left->addLayout(boxes);
  outer->addLayout(left, 2);

  // The photo list in three columns, the suggestions below.
  auto* middle = new QVBoxLayout;
  middle->addWidget(NamedLabel("Label3", "All Available Photos:", this));
  pleaseWait_ = NamedLabel("PleaseWaitLabel", "Loading Player Photos..", this);
  pleaseWait_->hide();
  middle->addWidget(pleaseWait_);
  auto* columnRow = new QHBoxLayout;
  for (int c = 0; c < 3; ++c) {
    auto* view = new QListView(this);
    view->setObjectName(QStringLiteral("PhotoList%1").arg(c + 1));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setUniformItemSizes(true);  // a column may hold 50,000 names
    auto* m = new QStringListModel(view);
    view->setModel(m);
    columns_[static_cast<std::size_t>(c)] = view;
    columnModels_[static_cast<std::size_t>(c)] = m;
    columnRow->addWidget(view);
    connect(view, &QListView::clicked, this, [this, c](const QModelIndex& i) { ClickPhoto(c + 1, i.row()); });
  }
  middle->addLayout(columnRow, 3);
  middle->addWidget(NamedLabel("Label4", "Suggested  Photos:", this));
  suggested_ = new QListWidget(this);
  suggested_->setObjectName("SuggestedList");
  middle->addWidget(suggested_, 1);
  folderLabel_ = new PathLabel("Photo Folder: ", this);
  folderLabel_->setObjectName("FolderLabel");
  middle->addWidget(folderLabel_);
  outer->addLayout(middle, 5);

  // The pictures and the commands.
  auto* right = new QVBoxLayout;
  auto* pictures = new QHBoxLayout;
  avail_ = Picture("AVAILImage", this);
  auto* currentFrame = new QGroupBox("Current Photo", this);
  currentFrame->setObjectName("Frame1");
  auto* cf = new QVBoxLayout(currentFrame);
  current_ = Picture("LOGOImage", currentFrame);
  current_->hide();
  noPhoto_ = NamedLabel("Label1", "No Photo Available", currentFrame);
  noPhoto_->setAlignment(Qt::AlignCenter);
  noPhoto_->setMinimumSize(120, 180);
  cf->addWidget(current_);
  cf->addWidget(noPhoto_);
  cf->addStretch();
  pictures->addWidget(avail_, 0, Qt::AlignTop);
  pictures->addWidget(currentFrame, 0, Qt::AlignTop);
  right->addLayout(pictures);
  fileNameLabel_ = NamedLabel("FileNameLabel", "File Name: ", this);
  right->addWidget(fileNameLabel_);
  use_ = NamedButton("USECommand", "Use Photo", this);
  assignAll_ = NamedButton("AssignAllCommand", "Assign Photo To All Players", this);
  auto* deleteOne = NamedButton("DELETECOMMAND", "Delete This Photo Assignment", this);
  auto* deleteAll = NamedButton("DELETEALLCommand", "Delete All Assignments For This Team", this);
  for (QPushButton* b : {use_, assignAll_, deleteOne, deleteAll}) right->addWidget(b);

  auto* reset = new QGroupBox("Reset All Player Photos", this);
  reset->setObjectName("Frame2");
  auto* rl = new QGridLayout(reset);
  for (int f = 0; f < kPhotoNameFormats; ++f) {
    auto* check = new QCheckBox(kFormatCaptions[f], reset);
    check->setObjectName(kFormatNames[f]);
    formatChecks_[static_cast<std::size_t>(f)] = check;
    rl->addWidget(check, f, 0, 1, 2);
  }
  yearPrefix_ = new QCheckBox("Player Year Prefix (Year-Name)", reset);
  yearPrefix_->setObjectName("PlayerYearPrefixCheck");
  yearSuffix_ = new QCheckBox("Player Year Suffix (Name-Year)", reset);
  yearSuffix_->setObjectName("PlayerYearSuffixCheck");
  rl->addWidget(yearPrefix_, 4, 0, 1, 2);
  rl->addWidget(yearSuffix_, 5, 0, 1, 2);
  suffix_ = new QLineEdit(reset);
  suffix_->setObjectName("CustomSuffixText");
  rl->addWidget(new QLabel("Custom Suffix", reset), 6, 0);
  rl->addWidget(suffix_, 6, 1);
  photoType_ = new QComboBox(reset);
  photoType_->setObjectName("PhotoTypeList");
  photoType_->addItems({"jpg", "bmp"});
  rl->addWidget(new QLabel("Photo File Type", reset), 7, 0);
  rl->addWidget(photoType_, 7, 1);
  auto* defaults = NamedButton("DefaultPhotoCommand", "Default Photo Names", reset);
  rl->addWidget(defaults, 8, 0, 1, 2);
  right->addWidget(reset);
  right->addStretch();
  auto* ok = NamedButton("Command1", "&Ok", this);
  right->addWidget(ok);
  outer->addLayout(right, 3);
  resize(1180, 720);

  connect(playerList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { SelectPlayer(playerList_->row(item)); });
  connect(suggested_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ClickPhoto(0, suggested_->row(item)); });
  connect(use_, &QPushButton::clicked, this, &PlayerPhotosWindow::UsePhoto);
  connect(assignAll_, &QPushButton::clicked, this, &PlayerPhotosWindow::AssignToAll);
  connect(defaults, &QPushButton::clicked, this, &PlayerPhotosWindow::DefaultNames);
  connect(deleteOne, &QPushButton::clicked, this, &PlayerPhotosWindow::DeleteOne);
  connect(deleteAll, &QPushButton::clicked, this, &PlayerPhotosWindow::DeleteAll);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(nickname_, &QLineEdit::textChanged, this, [this](const QString& t) {
    model_.SetNickname(t.toStdString());
  });
  connect(uniform_, &QLineEdit::textChanged, this, [this](const QString& t) { model_.SetUniform(t.toStdString()); });

  Activate();
}

QLabel* PlayerPhotosWindow::Label(const char* name) const { return findChild<QLabel*>(name); }
QCheckBox* PlayerPhotosWindow::Check(const char* name) const { return findChild<QCheckBox*>(name); }
QPushButton* PlayerPhotosWindow::Button(const char* name) const { return findChild<QPushButton*>(name); }

void PlayerPhotosWindow::Activate() {
  // The preview takes the league's photo shape.
  avail_->setFixedWidth(PhotoPreviewWidth(avail_->height(), s_.league.PhotoAspectRatio));
  SetPlayerPhotoFolder(s_.settings, s_.league);
  folderLabel_->setText("Photo Folder: " + Q(s_.settings.PhotoFolder));
  if (team_ >= 0 && team_ < static_cast<int>(s_.league.TeamTable.size())) {
    const TeamRecord& t = s_.league.TeamTable[static_cast<std::size_t>(team_)];
    // The team's colours reversed: the back colour for the text.
    const QString colours = QStringLiteral("color:%1; background:%2;").arg(Css(t.BackColor), Css(t.ForeColor));
    teamLabel_->setText(Q(RTrim(t.City)));
    teamLabel_->setStyleSheet(colours);
    playerLabel_->setStyleSheet(colours);
  }
  playerLabel_->clear();
  suffix_->clear();
  assignAll_->setEnabled(false);
  use_->hide();

  QApplication::setOverrideCursor(Qt::WaitCursor);
  pleaseWait_->show();
  PhotoList photos = ListPhotoFolder(model_.Folder());
  model_.Activate(std::move(photos));
  const auto starts = PhotoColumnStarts(model_.photos().size());
  for (int c = 0; c < 3; ++c) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(starts[static_cast<std::size_t>(c + 1)] - starts[static_cast<std::size_t>(c)]));
    for (std::size_t i = starts[static_cast<std::size_t>(c)]; i < starts[static_cast<std::size_t>(c + 1)]; ++i)
      names << Q(model_.photos().names[i]);
    columnModels_[static_cast<std::size_t>(c)]->setStringList(names);
  }
  pleaseWait_->hide();
  QApplication::restoreOverrideCursor();

  playerList_->clear();
  for (const PhotoPlayer& p : model_.players()) playerList_->addItem(Q(p.caption));
}

bool PlayerPhotosWindow::Preview(QLabel* image, const std::string& path) {
  if (path.empty()) return false;
  QImageReader reader(Q(path));
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  image->setPixmap(QPixmap::fromImage(picture));
  return true;
}

void PlayerPhotosWindow::ShowCurrent(const std::string& path) {
  current_->clear();
  const bool shown = Preview(current_, path);
  current_->setVisible(shown);
  noPhoto_->setVisible(!shown);
}

void PlayerPhotosWindow::SelectPlayer(int row) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto sel = model_.SelectPlayer(row);
  if (!sel) {
    QApplication::restoreOverrideCursor();
    return;
  }
  use_->show();
  playerLabel_->setText(Q(sel->playerLabel));
  fileNameLabel_->setText(Q(sel->fileNameLabel));
  use_->setText(Q(sel->useCaption));
  // Setting the boxes runs their change handling when the text changes, as typing would.
  nickname_->setText(Q(sel->nickname));
  uniform_->setText(Q(sel->uniform));
  ShowCurrent(sel->currentPhoto);
  for (QListView* v : columns_) v->clearSelection();
  if (sel->listed) {
    const PhotoColumnPlace place = PhotoColumnOf(*sel->listed, model_.photos().size());
    QListView* view = columns_[static_cast<std::size_t>(place.column - 1)];
    const QModelIndex index = view->model()->index(static_cast<int>(place.index), 0);
    view->setCurrentIndex(index);
    view->scrollTo(index);
    ClickPhoto(place.column, static_cast<int>(place.index));
  }
  suggestions_ = sel->suggestions;
  suggested_->clear();
  QStringList names;
  for (std::size_t i : suggestions_) names << Q(model_.photos().names[i]);
  suggested_->addItems(names);
  // The preview shows the current photo (nothing when it didn't load).
  if (current_->isVisible()) avail_->setPixmap(current_->pixmap());
  else avail_->clear();
  QApplication::restoreOverrideCursor();
}

void PlayerPhotosWindow::ClickPhoto(int column, int row) {
  std::string name;
  if (column == 0) {
    if (row < 0 || row >= static_cast<int>(suggestions_.size())) return;
    name = Trim(model_.photos().names[suggestions_[static_cast<std::size_t>(row)]]);
  } else {
    if (column < 1 || column > 3) return;
    const auto starts = PhotoColumnStarts(model_.photos().size());
    const std::size_t at = starts[static_cast<std::size_t>(column - 1)] + static_cast<std::size_t>(std::max(row, 0));
    if (row < 0 || at >= starts[static_cast<std::size_t>(column)]) return;
    name = RTrim(model_.photos().names[at]);
  }
  if (!Preview(avail_, model_.PhotoPath(name))) return;
  model_.Choose(name);
  assignAll_->setEnabled(true);
}

void PlayerPhotosWindow::KeepChosen(const std::string& name) {
  if (name.empty()) return;
  model_.KeepChosen(name);
  Preview(avail_, model_.PhotoPath(name));
}

void PlayerPhotosWindow::UsePhoto() {
  if (const auto refusal = model_.UsePhoto()) {
    desktop_.Tell(this, Q(*refusal), Q(*refusal), Desktop::Icon::Warning);
    return;
  }
  if (PlayerRecord* p = model_.SelectedPlayer()) ShowCurrent(model_.PhotoPath(RTrim(p->PhotoFile)));
}

void PlayerPhotosWindow::AssignToAll() {
  const QString question = Q(model_.AssignAllQuestion());
  if (!desktop_.Ask(this, question, question)) return;
  if (const auto refusal = model_.AssignToAll()) desktop_.Tell(this, Q(*refusal), Q(*refusal), Desktop::Icon::Warning);
}

PhotoNameOptions PlayerPhotosWindow::Options() const {
  PhotoNameOptions o;
  for (int f = 0; f < kPhotoNameFormats; ++f) o.formats[static_cast<std::size_t>(f)] = formatChecks_[static_cast<std::size_t>(f)]->isChecked();
  o.yearPrefix = yearPrefix_->isChecked();
  o.yearSuffix = yearSuffix_->isChecked();
  o.customSuffix = suffix_->text().toStdString();
  o.type = photoType_->currentText().toStdString();
  return o;
}

void PlayerPhotosWindow::DefaultNames() {
  const PhotoNameOptions o = Options();
  std::string refusal;
  const auto question = model_.DefaultNamesQuestion(o, refusal);
  if (!question) {
    desktop_.Tell(this, Q(refusal), Q(refusal), Desktop::Icon::Warning);
    return;
  }
  if (!desktop_.Ask(this, Q(*question), Q(*question))) return;
  model_.AssignDefaultNames(o);
  desktop_.Tell(this, kPhotosReset, kPhotosReset, Desktop::Icon::Information);
}

void PlayerPhotosWindow::DeleteOne() {
  if (model_.DeleteSelected()) current_->hide();
}

void PlayerPhotosWindow::DeleteAll() {
  if (!desktop_.Ask(this, kDeleteAllPhotosQuestion, kDeleteAllPhotosQuestion)) return;
  model_.DeleteAll();
  current_->hide();
}

}  // namespace zo::ui
