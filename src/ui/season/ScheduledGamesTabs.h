#pragma once
// The pages of the scheduled-games window's right-hand tabs: the leaders, the live frame of
// the game now playing and the highlights; and the mouse-over box that lies over the tabs.
#include <QObject>
#include <vector>

class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace zo {
struct LeadersPanel;
struct TextReport;
}  // namespace zo

namespace zo::ui::scheduled_games {

// "Leaders": the five leaders' pictures over eight top-five grids.
class LeadersTab : public QObject {
 public:
  // Adds the page to `tabs`.
  explicit LeadersTab(QTabWidget* tabs);

  void Show(const LeadersPanel& leaders);

  QTableWidget* Grid(int k) const { return grids_[size_t(k - 1)]; }  // 1..8

 private:
  std::vector<QTableWidget*> grids_;
  std::vector<QLabel*> pictures_;
};

// "Highlights": the league's highlights, the newest at the top.
class HighlightsTab : public QObject {
 public:
  // Adds the page to `tabs`.
  explicit HighlightsTab(QTabWidget* tabs);

  // The report's lines after its title; an empty report empties the list.
  void Show(const TextReport& report);

  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace zo::ui::scheduled_games
