#pragma once
// ZORULESFORM, the league rules window: the rules of the active league on six tabs, built from
// the model's binding table, with the two team lists and the league logo. Save writes the rules
// and re-reads the league; Cancel, Esc and the close box re-read it and keep nothing unsaved.
// Loaded once per parent and hidden when its work ends, so it opens again on the tab left.
#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "league/RulesWindowModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class RulesWindow : public QDialog {
  Q_OBJECT
 public:
  RulesWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~RulesWindow() override;

  // Every showing: re-reads the rules and fills every control.
  void Activate();
  void PressSave();
  void PressCancel();

  RulesWindowModel& model() { return *model_; }
  QTabWidget* Tabs() const { return tabs_; }
  QWidget* Control(const std::string& name) const;
  void reject() override;  // Esc: Cancel

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildTab(RulesTab tab, QWidget* page);
  QWidget* BuildControl(const RulesBinding& b, QWidget* parent);
  QWidget* BuildTeamList(RulesTeamList list, QWidget* parent);
  QWidget* BuildLogoFrame(QWidget* parent);
  void Refresh();
  void FillTeamList(RulesTeamList list);
  void FillLogoFiles();
  void PreviewLogo();
  void DisplayLeagueLogo();
  void Tell(const RulesOutcome& out);

  Session& s_;
  Desktop& desktop_;
  std::unique_ptr<RulesWindowModel> model_;
  QTabWidget* tabs_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  std::map<std::string, QButtonGroup*> optionGroups_;
  QLabel* currentLabel_ = nullptr;
  QLabel* alternateRealityMode_ = nullptr;
  QLabel* historicalEra_ = nullptr;
  QListWidget* teamList_ = nullptr;
  QListWidget* pauseTeamList_ = nullptr;
  QListWidget* logoFiles_ = nullptr;
  QLabel* logoImage_ = nullptr;
  bool sized_ = false;
};

// Opens the window modally over `parent` (loading it the first time) and returns when it is
// hidden again.
void ShowRulesWindow(QWidget* parent, Session& session, Desktop& desktop);

}  // namespace zo::ui
