#pragma once
// ZoTransactions, "Transactions and Roster Tools": any league team's players in a fixed-pitch
// list, the usage and availability panel of the player picked, and the commands that create,
// import, delete, release, trade and edit players. It paints `teams/TransactionsModel.h` and
// hands it every click; the child windows it opens (player editor, import, trade, player card)
// are modal, and the model's refresh after each keeps the team and player shown.
#include <QDialog>
#include <array>
#include <functional>
#include <memory>

#include "teams/TransactionsModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class Desktop;

struct TransactionsHooks {
  // Opens the player editor (ZoModifyPlayer) modally on a player of a roster block; false when
  // it is not available. Empty: not available.
  std::function<bool(int side, int slot, int team)> openPlayerEditor;
  std::function<bool()> playerEditorAvailable;
};

class TransactionsWindow : public QDialog {
  Q_OBJECT
 public:
  TransactionsWindow(Session& session, Desktop& desktop, TransactionsHooks hooks, QWidget* parent = nullptr);
  ~TransactionsWindow() override;

  TransactionsModel& model() { return *model_; }
  // The opening: the team list and the first team.
  void Open();

  QListWidget* TeamList() const { return teamList_; }
  QListWidget* PlayerList() const { return playerList_; }
  QPushButton* Button(const char* name) const;

  // The commands (the buttons call them).
  void CreateClicked();
  void ImportClicked();
  void DeleteClicked();
  void ReleaseClicked();
  void TradeClicked();
  void ModifyClicked();
  void CardRequested(int row);
  void ExitClicked();
  void reject() override;

 private:
  void Build();
  void Paint();
  void PaintPlayer();
  void PaintMinutes(const UsagePanelView& v);
  bool EditorAvailable() const;
  PlayerRecord* Player();

  Session& s_;
  Desktop& desktop_;
  TransactionsHooks hooks_;
  std::unique_ptr<RosterPrompt> prompt_;
  std::unique_ptr<TransactionsModel> model_;
  bool painting_ = false;

  QGroupBox* frame1_ = nullptr;
  QGroupBox* frame2_ = nullptr;
  QGroupBox* frame3_ = nullptr;
  QGroupBox* frame5_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QCheckBox* activeCheck_ = nullptr;
  QComboBox* startMonth_ = nullptr;
  QComboBox* startDay_ = nullptr;
  QComboBox* endMonth_ = nullptr;
  QComboBox* endDay_ = nullptr;
  std::array<std::array<QComboBox*, 4>, 5> inactive_{};
  QLineEdit* minutesText_ = nullptr;
  std::array<QCheckBox*, 5> positions_{};
  QCheckBox* neverBlowouts_ = nullptr;
  QCheckBox* onlyBlowouts_ = nullptr;
  QCheckBox* crunch_ = nullptr;
  QCheckBox* dontCrunch_ = nullptr;
  QCheckBox* dontTired_ = nullptr;
  QPushButton* create_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* release_ = nullptr;
  QPushButton* trade_ = nullptr;
  QPushButton* modify_ = nullptr;
  QPushButton* exit_ = nullptr;
};

// Opens the window modally and returns when it is closed.
void ShowTransactions(QWidget* owner, Session& session, Desktop& desktop, TransactionsHooks hooks);

}  // namespace zo::ui
