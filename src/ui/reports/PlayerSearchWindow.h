#pragma once
// ZOPLAYERSEARCH, "Player Search": the players of the league's player file found by name,
// college, season year, age and real-season minimums (reports/PlayerSearch.h), listed in a grid
// sorted by a press on its heading, each opened on his card by a double-click. Exit only hides
// the window, so its boxes and grid keep their contents for the next showing.
#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "reports/PlayerSearch.h"
#include "teams/PlayerCardModel.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class PlayerSearchWindow : public QDialog {
  Q_OBJECT
 public:
  // `openCard` shows the card of the request (its player already copied into roster block 1,
  // slot 1).
  PlayerSearchWindow(Session& session, Desktop& desktop, std::function<void(const PlayerCardRequest&)> openCard,
                     QWidget* parent = nullptr);

  // The user's inputs, also for tests.
  void Search();
  void ClearBoxes();
  void OpenCard(int row);  // a double-click on grid row `row` (0-based, below the heading)
  void PressHeading(int column, bool rightButton);

  QLineEdit* Box(const char* name) const;
  QPushButton* Button(const char* name) const;
  QTableWidget* Grid() const { return grid_; }
  const std::vector<PlayerSearchRow>& Rows() const { return rows_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowRows();
  void SetColumnWidths();

  Session& s_;
  Desktop& desktop_;
  std::function<void(const PlayerCardRequest&)> openCard_;
  std::vector<PlayerSearchRow> rows_;
  std::array<QLineEdit*, 12> boxes_{};
  QTableWidget* grid_ = nullptr;
  QObject* headerViewport_ = nullptr;  // where a press on the heading row arrives
};

// The main window's Player Search menu: the window, made at its first opening and kept under
// `owner`, shown modally. Without `openCard` the card opens through `ShowPlayerCard`.
void ShowPlayerSearch(QWidget* owner, Session& session, Desktop& desktop,
                      std::function<void(const PlayerCardRequest&)> openCard = {});

}  // namespace zo::ui
