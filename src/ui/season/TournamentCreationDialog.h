#pragma once
// "Basketball Tournament Creation": the tournament creator's window over its core model. Opened
// modally from the playoff window's "Create Tournament"; it writes the brackets through that
// window's model.
#include <QDialog>
#include <memory>

#include "league/TournamentCreator.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class PlayoffWindow;
}  // namespace zo

namespace zo::ui {

class TournamentCreationDialog : public QDialog {
  Q_OBJECT
 public:
  TournamentCreationDialog(Session& s, Desktop& desktop, zo::PlayoffWindow& playoffs, QWidget* parent = nullptr);

  TournamentCreator& Model() { return model_; }
  QListWidget* TeamList() const { return teamList_; }
  QLabel* BerthLabel() const { return berthLabel_; }
  QListWidget* SizeList() const { return sizeList_; }
  QListWidget* LengthList() const { return lengthList_; }
  QCheckBox* PairingsCheck() const { return pairingsCheck_; }
  QPushButton* ClearBerthsCommand() const { return clearBerths_; }
  QPushButton* CreateCommand() const { return create_; }
  QPushButton* CancelCommand() const { return cancel_; }

  // Fills the window afresh from the league (every time it is shown).
  void Activate();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRows();
  void ShowBerthCount();
  void Create();
  void Tell(const std::string& text, Desktop::Icon icon);

  Session& s_;
  Desktop& desktop_;
  zo::PlayoffWindow& playoffs_;
  TournamentCreator model_;
  QListWidget* teamList_ = nullptr;
  QLabel* berthLabel_ = nullptr;
  QListWidget* sizeList_ = nullptr;
  QListWidget* lengthList_ = nullptr;
  QCheckBox* pairingsCheck_ = nullptr;
  QPushButton* clearBerths_ = nullptr;
  QPushButton* create_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace zo::ui
