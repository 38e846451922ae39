#include "ui/app/StepProgress.h"
#include "ui/league/ModelLeagueDialog.h"

#include <filesystem>

#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "league/NewLeague.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Lines(const std::string& text) { return Q(text).replace('\r', '\n'); }

QString ChooseWithDialog(QWidget* parent, const QString& caption, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, caption, start, QFileDialog::ShowDirsOnly);
}

}  // namespace

ModelLeagueDialog::ModelLeagueDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), chooser_(ChooseWithDialog) {
  setObjectName("ZOMODEL");
  ApplyWindowTexture(this);
  setWindowTitle(QString::fromLatin1(kModelLeagueCaption));
  if (parent) setWindowIcon(parent->windowIcon());

  auto* explanation = new QLabel(QString::fromLatin1(kModelLeagueExplanation), this);
  explanation->setObjectName("Label1");
  explanation->setWordWrap(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(explanation);
  struct FrameSpec {
    const char* frame;
    const char* caption;
    const char* text;
    const char* chooser;
    QLineEdit** box;
  };
  const FrameSpec frames[] = {{"Frame1", "Original League Folder", "OldText", "OldDir", &old_},
                              {"Frame2", "Use New Data From", "SourceText", "FromDir", &source_},
                              {"Frame3", "New League Folder", "NewText", "NewDir", &new_}};
  for (const FrameSpec& f : frames) {
    auto* frame = new QGroupBox(QString::fromLatin1(f.caption), this);
    frame->setObjectName(f.frame);
    auto* row = new QHBoxLayout(frame);
    auto* box = new QLineEdit(frame);
    box->setObjectName(f.text);
    box->setMinimumWidth(420);
    *f.box = box;
    auto* pick = new QPushButton(QStringLiteral("Choose..."), frame);
    pick->setObjectName(f.chooser);
    const QString caption = QString::fromLatin1(f.caption);
    connect(pick, &QPushButton::clicked, this, [this, box, caption] { Choose(box, caption); });
    row->addWidget(box, 1);
    row->addWidget(pick);
    layout->addWidget(frame);
  }
  auto* begin = new QPushButton(QStringLiteral("&Begin Model"), this);
  begin->setObjectName("Command1");
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("CancelCommand");
  connect(begin, &QPushButton::clicked, this, &ModelLeagueDialog::BeginModelClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

void ModelLeagueDialog::Activate() {
  old_->setText(Q(s_.league.LeagueFolder));
  source_->setText(Q(SeasonsFolder()));
  new_->setText(Q(SeasonsFolder()));
}

void ModelLeagueDialog::Choose(QLineEdit* box, const QString& caption) {
  // The chooser opens on the folder the box names, else on the seasons folder.
  QString start = box->text().trimmed();
  if (start.isEmpty() || !std::filesystem::is_directory(start.toStdString())) start = Q(SeasonsFolder());
  const QString chosen = chooser_(this, caption, start);
  if (!chosen.isEmpty()) box->setText(Q(FolderText(std::filesystem::path(chosen.toStdString()))));
}

void ModelLeagueDialog::BeginModelClick() {
  const std::string original = old_->text().toStdString();
  const std::string data = source_->text().toStdString();
  std::string target = RTrim(new_->text().toStdString());
  std::string title;
  if (const std::string problem = CheckModelFolders(original, data, target, &title); !problem.empty()) {
    s_.app.RebuildNews = true;
    desktop_.Tell(this, Lines(problem), Q(title), Desktop::Icon::Warning);
    return;
  }
  if (!target.empty() && target.back() != '/') new_->setText(Q(target += '/'));
  if (FolderHoldsPlainFiles(std::filesystem::path(target))) {
    const QString question = Q(ModelOverwriteQuestion(target));
    if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) {
      s_.app.RebuildNews = true;
      return;
    }
  }

  RunWithStepProgress(this,
                      {.objectName = "ModelLeagueProgress",
                       .label = QStringLiteral("Building the model league..."),
                       .cancel = QStringLiteral("&Cancel"),
                       .title = QString::fromLatin1(kModelLeagueTitle),
                       .steps = 6},
                      [&](const StepCallback& step) { last_ = BuildModelLeague(s_, original, data, target, step); });

  for (const auto& note : last_.Notes) desktop_.Tell(this, Lines(note), Lines(note), Desktop::Icon::Warning);
  switch (last_.Outcome) {
    case ModelLeagueOutcome::Built:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Information);
      accept();
      return;
    case ModelLeagueOutcome::Cancelled:
      desktop_.Tell(this, Q(last_.Message), Q(last_.Title), Desktop::Icon::Information);
      return;
    case ModelLeagueOutcome::Failed:
      desktop_.Tell(this, Lines(last_.Message), Q(last_.Title), Desktop::Icon::Critical);
      return;
    case ModelLeagueOutcome::Refused:
      desktop_.Tell(this, Lines(last_.Message), Q(last_.Title), Desktop::Icon::Warning);
      return;
  }
}

bool ShowModelLeague(QWidget* owner, Session& session, Desktop& desktop) {
  auto* dialog = owner->findChild<ModelLeagueDialog*>("ZOMODEL", Qt::FindDirectChildrenOnly);
  if (!dialog) dialog = new ModelLeagueDialog(session, desktop, owner);
  dialog->Activate();
  return dialog->exec() == QDialog::Accepted;
}

}  // namespace zo::ui
