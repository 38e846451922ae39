#include "ui/teams/PlayerPhotoAssignment.h"

#include <QApplication>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/WebPages.h"
#include "data/PlayerRecord.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/teams/NamedWidgets.h"

namespace zo::ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Picture(const char* name, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFixedSize(150, 225);
  l->setScaledContents(true);
  l->setFrameShape(QFrame::Box);
  return l;
}

}  // namespace

PlayerPhotoAssignment::PlayerPhotoAssignment(Session& session, Desktop& desktop, PlayerRecord& player,
                                             const QPixmap& cardPicture, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), player_(player) {
  setObjectName("ZoPlayerPhotoAssignment");
  if (parent) setWindowIcon(parent->windowIcon());
  const PhotoAssignmentCaptions captions = PhotoAssignmentCaptionsFor(player_);
  setWindowTitle(Q(captions.window));

  auto* grid = new QGridLayout(this);
  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  grid->addWidget(files_, 0, 0, 3, 1);
  temp_ = Picture("TempImage", this);
  grid->addWidget(temp_, 0, 1, Qt::AlignHCenter);
  auto* assign = NamedButton("AssignCommand", Q(captions.assign), this);
  grid->addWidget(assign, 1, 1);
  auto* currentBox = new QVBoxLayout;
  current_ = Picture("CurrentImage", this);
  current_->setPixmap(cardPicture);
  auto* label = new QLabel("Current Photo", this);
  label->setObjectName("Label1");
  label->setAlignment(Qt::AlignCenter);
  currentBox->addWidget(current_, 0, Qt::AlignHCenter);
  currentBox->addWidget(label);
  grid->addLayout(currentBox, 0, 2);
  auto* remove = NamedButton("DeleteCommand", Q(captions.remove), this);
  grid->addWidget(remove, 1, 2);
  auto* internet = NamedButton("InternetCommand", Q(captions.internet), this);
  auto* exit = NamedButton("ExitCommand", "Exit", this);
  grid->addWidget(internet, 2, 1, 1, 2, Qt::AlignTop);
  grid->addWidget(exit, 3, 2);
  grid->setColumnStretch(0, 1);
  resize(760, 420);

  for (const std::string& name : ListAssignablePhotos(std::filesystem::path(s_.settings.PhotoFolder)))
    files_->addItem(Q(name));
  state_.Activate();
  searchAddress_ = PhotoSearchAddress(LoadWebPages().PhotoSearchHost, player_);
  internet->setEnabled(!searchAddress_.empty());

  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ClickFile(files_->row(item)); });
  connect(assign, &QPushButton::clicked, this, &PlayerPhotoAssignment::Assign);
  connect(remove, &QPushButton::clicked, this, &PlayerPhotoAssignment::Delete);
  connect(internet, &QPushButton::clicked, this, &PlayerPhotoAssignment::FindOnline);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* PlayerPhotoAssignment::Button(const char* name) const { return findChild<QPushButton*>(name); }

void PlayerPhotoAssignment::ClickFile(int row) {
  if (row < 0 || row >= files_->count()) return;
  QImage picture;
  const bool shown =
      state_.Click(std::filesystem::path(s_.settings.PhotoFolder), files_->item(row)->text().toStdString(),
                   [&picture](const std::filesystem::path& file) {
                     QImageReader reader(QString::fromStdString(file.string()));
                     // The kind is told by the bytes: a GIF named "x.jpg.gif" reads as one.
                     reader.setDecideFormatFromContent(true);
                     picture = reader.read();
                     return !picture.isNull();
                   });
  if (shown) temp_->setPixmap(QPixmap::fromImage(picture));
  else temp_->clear();
}

void PlayerPhotoAssignment::Assign() {
  if (const auto refusal = state_.Assign(player_)) {
    desktop_.Tell(this, Q(*refusal), Q(*refusal), Desktop::Icon::Warning);
    return;
  }
  accept();
}

void PlayerPhotoAssignment::Delete() {
  PhotoAssignment::Delete(player_);
  accept();
}

void PlayerPhotoAssignment::FindOnline() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = !searchAddress_.empty() && desktop_.OpenWebPage(Q(searchAddress_));
  QApplication::restoreOverrideCursor();
  if (!opened) desktop_.Tell(this, kPageNotFound, kPageNotFound, Desktop::Icon::Warning);
}

}  // namespace zo::ui
