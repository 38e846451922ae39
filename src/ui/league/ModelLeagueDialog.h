#pragma once
// ZOMODEL, "Zandor! PC Basketball Model League": the original league, the new player data and
// the new league's folder, each typed or picked with a folder chooser. Begin Model asks the
// overwrite question when the new folder holds files and hands the work to core
// (league/ModelLeague.h), with a progress window whose Cancel stops it until the new league is
// moved into place. The window is kept between showings; every showing starts from the active
// league and the seasons folder.
#include <functional>

#include <QDialog>
#include <QString>

#include "league/ModelLeague.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class ModelLeagueDialog : public QDialog {
  Q_OBJECT
 public:
  // Asks for a folder: the caption and the folder to start in; empty when cancelled.
  using FolderChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& start)>;

  ModelLeagueDialog(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // Every showing: the original league is the active one; data and the new league start in
  // the seasons folder.
  void Activate();
  // "&Begin Model": the checks, the question, the model and its messages; hides the window
  // when the model league is built.
  void BeginModelClick();
  void SetFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }

  QLineEdit* OldText() const { return old_; }
  QLineEdit* SourceText() const { return source_; }
  QLineEdit* NewText() const { return new_; }
  const ModelLeagueResult& LastResult() const { return last_; }

 private:
  void Choose(QLineEdit* box, const QString& caption);

  Session& s_;
  Desktop& desktop_;
  QLineEdit* old_ = nullptr;
  QLineEdit* source_ = nullptr;
  QLineEdit* new_ = nullptr;
  FolderChooser chooser_;
  ModelLeagueResult last_;
};

// Shows the window modally, kept under `owner` between showings. True when a model league was
// built (it is then the active league).
bool ShowModelLeague(QWidget* owner, Session& session, Desktop& desktop);

}  // namespace zo::ui
