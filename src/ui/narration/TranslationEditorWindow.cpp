#include "ui/narration/TranslationEditorWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/app/Desktop.h"
#include "ui/narration/EditorControls.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TranslationEditorWindow::TranslationEditorWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), desktop_(desktop), model_(session) {
  setObjectName("ZoTranslationEditor");
  setWindowTitle(QString::fromLatin1(NarratorTranslationEditor::kTitle));
  if (parent) setWindowIcon(parent->windowIcon());
  setModal(true);

  nameText_ = new QLineEdit(this);
  nameText_->setObjectName("NameText");
  translationText_ = new QLineEdit(this);
  translationText_->setObjectName("TranslationText");
  nameSpeech_ = EditorCommand(this, "NameSpeechCommand", QStringLiteral("Test Current Pronunciation"));
  testTranslation_ = EditorCommand(this, "TestTranslationCommand", QStringLiteral("Test Translation"));
  save_ = EditorCommand(this, "SaveTranslationCommand", QStringLiteral("Save"));
  auto* exit = EditorCommand(this, "ExitCommand", QStringLiteral("Exit"));
  savedLabel_ = EditorCaption(this, "TranslationSaveLabel", QString());
  savedLabel_->setStyleSheet("color: #006000; font-weight: bold;");
  savedLabel_->setWordWrap(true);

  auto* grid = new QGridLayout;
  grid->addWidget(EditorCaption(this, "Label1", QStringLiteral("Player, Team or Word to Translate")), 0, 0);
  grid->addWidget(nameText_, 1, 0);
  grid->addWidget(nameSpeech_, 1, 1);
  grid->addWidget(EditorCaption(this, "Label2", QStringLiteral("Translation")), 2, 0);
  grid->addWidget(translationText_, 3, 0);
  grid->addWidget(testTranslation_, 3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnMinimumWidth(0, 260);

  auto* note = EditorCaption(this, "Label3", QStringLiteral("Note: Text is not case sensitive."));
  note->setStyleSheet("font-style: italic;");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(savedLabel_, 1);
  buttons->addWidget(save_);
  buttons->addWidget(exit);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(note);
  layout->addSpacing(6);
  layout->addLayout(buttons);

  // Only the user's typing counts as a change; the model's own texts are put back quietly.
  connect(nameText_, &QLineEdit::textEdited, this, [this](const QString& t) {
    model_.SetNameText(t.toStdString());
    Refresh();
  });
  connect(translationText_, &QLineEdit::textEdited, this, [this](const QString& t) {
    model_.SetTranslationText(t.toStdString());
    Refresh();
  });
  connect(nameSpeech_, &QPushButton::clicked, this, [this] { Answer(model_.TestCurrentPronunciation()); });
  connect(testTranslation_, &QPushButton::clicked, this, [this] { Answer(model_.TestTranslation()); });
  connect(save_, &QPushButton::clicked, this, [this] {
    Answer(model_.Save());
    Refresh();
  });
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  Refresh();
}

void TranslationEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring a minimised window is not a new showing.
  if (event->spontaneous()) return;
  model_.Activate();
  Refresh();
  nameText_->setFocus();
}

void TranslationEditorWindow::Refresh() {
  auto put = [](QLineEdit* box, const std::string& text) {
    const QString q = Q(text);
    if (box->text() != q) box->setText(q);
  };
  put(nameText_, model_.NameText());
  put(translationText_, model_.TranslationText());
  savedLabel_->setText(Q(model_.SavedCaption()));
  nameSpeech_->setEnabled(model_.NameSpeechEnabled());
  testTranslation_->setEnabled(model_.TestTranslationEnabled());
  save_->setEnabled(model_.SaveEnabled());
}

void TranslationEditorWindow::Answer(const EditorFeedback& feedback) {
  ShowEditorFeedback(desktop_, this, feedback);
}

void ShowTranslationEditor(QWidget* owner, Session& session, Desktop& desktop) {
  auto* editor = owner->findChild<TranslationEditorWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!editor) editor = new TranslationEditorWindow(session, desktop, owner);
  editor->exec();
}

}  // namespace zo::ui
