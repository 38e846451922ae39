#include "ui/narration/TranslationEditorWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* Command(QWidget* owner, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), owner);
  b->setObjectName(name);
  // Enter in a text box must not press a button of its own accord.
  b->setAutoDefault(false);
  return b;
}

QLabel* Caption(QWidget* owner, const char* name, const char* text) {
  auto* l = new QLabel(QString::fromLatin1(text), owner);
  l->setObjectName(name);
  return l;
}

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
  nameSpeech_ = Command(this, "NameSpeechCommand", "Test Current Pronunciation");
  testTranslation_ = Command(this, "TestTranslationCommand", "Test Translation");
  save_ = Command(this, "SaveTranslationCommand", "Save");
  auto* exit = Command(this, "ExitCommand", "Exit");
  savedLabel_ = Caption(this, "TranslationSaveLabel", "");
  savedLabel_->setStyleSheet("color: #006000; font-weight: bold;");
  savedLabel_->setWordWrap(true);

  auto* grid = new QGridLayout;
  grid->addWidget(Caption(this, "Label1", "Player, Team or Word to Translate"), 0, 0);
  grid->addWidget(nameText_, 1, 0);
  grid->addWidget(nameSpeech_, 1, 1);
  grid->addWidget(Caption(this, "Label2", "Translation"), 2, 0);
  grid->addWidget(translationText_, 3, 0);
  grid->addWidget(testTranslation_, 3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnMinimumWidth(0, 260);

  auto* note = Caption(this, "Label3", "Note: Text is not case sensitive.");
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
  if (feedback.beep) desktop_.Beep();
  if (!feedback.message.empty())
    desktop_.Tell(this, Q(feedback.message), windowTitle(), Desktop::Icon::Warning);
}

void ShowTranslationEditor(QWidget* owner, Session& session, Desktop& desktop) {
  auto* editor = owner->findChild<TranslationEditorWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!editor) editor = new TranslationEditorWindow(session, desktop, owner);
  editor->exec();
}

}  // namespace zo::ui
