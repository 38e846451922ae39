#pragma once
// The scheduled-games window's standings: a grid of six divisions a page under a tab bar of
// the pages, at the foot of the window.
#include <QObject>

class QTabBar;
class QTableWidget;
class QVBoxLayout;
class QWidget;

namespace zo {
struct StandingsGrid;
}  // namespace zo

namespace zo::ui::scheduled_games {

class StandingsPanel : public QObject {
  Q_OBJECT
 public:
  // Lays the tab bar and the grid out in `root`, the grid stretching.
  StandingsPanel(QWidget* window, QVBoxLayout* root);

  // The page of divisions chosen: 0 for divisions 1-6, 1 for 7-12, ...
  int Page() const;
  void Show(const StandingsGrid& grid);
  // The window's size changed: the columns are sized now, and again once the layout has given
  // the grid its new width.
  void Resized();
  // The pages can be chosen (not while a bulk run owns the session).
  void SetEnabled(bool enabled);

  QTableWidget* Grid() const { return grid_; }
  QTabBar* Tabs() const { return tabs_; }

 signals:
  void PageChosen();

 protected:
  // The grid's own width changes too when its scroll bar comes or goes: the columns follow it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SizeColumns();

  QTabBar* tabs_ = nullptr;
  QTableWidget* grid_ = nullptr;
  int sizedFor_ = 0;  // the viewport's width the columns were sized for
};

}  // namespace zo::ui::scheduled_games
