#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "reports/boxscore/BoxScorePage.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class BoxCanvas;

// The graphic box score inside the report window: the line score in its header band, the page
// drawn from the core's BoxScorePage (painted in twips, scaled to the width), its scroll bar in
// 300-twip steps and the nine page buttons.
class GraphicBoxScoreView : public QWidget {
  Q_OBJECT
 public:
  // `saveSettings` saves the settings record after a page or font choice.
  GraphicBoxScoreView(Session& session, std::function<void()> saveSettings, QWidget* parent = nullptr);

  // Prepares and draws the box of the report lines (SetupBoxScore2014, DisplayBoxScore2014).
  void ShowBox(const std::vector<std::string>& lines);
  // Redraws the chosen page (after a page or font change).
  void Redraw();
  // A click on page button k (1..9); the page shown already changes nothing.
  void ChoosePage(int k);
  // Small 0, Medium 1, Large 2.
  void ChooseFontSize(int size);

  const BoxScorePage& Page() const { return page_; }
  const BoxScoreFrame& Frame() const { return frame_; }
  QTableWidget* ScoreGrid() const { return grid_; }
  QPushButton* Button(int k) const { return buttons_[static_cast<std::size_t>(k)]; }
  QScrollBar* ScrollBar() const { return scroll_; }
  // The game film page's search box (SearchFrame, its text box SearchText).
  QFrame* SearchFrame() const { return searchFrame_; }
  QLineEdit* SearchText() const { return searchText_; }
  QWidget* Canvas() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The wheel scrolls the page a 300-twip step a notch.
  void wheelEvent(QWheelEvent* event) override;

 private:
  BoxScoreGeometry Geometry() const;
  void FillLineScore();
  void MarkButtons();

  Session& s_;
  std::function<void()> saveSettings_;
  BoxScoreSource source_;
  BoxScoreFrame frame_;
  BoxScorePage page_;
  QWidget* header_ = nullptr;
  QLabel* headline_ = nullptr;
  QTableWidget* grid_ = nullptr;
  BoxCanvas* canvas_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  std::array<QPushButton*, kBoxPageCount + 1> buttons_{};
  QFrame* searchFrame_ = nullptr;
  QLineEdit* searchText_ = nullptr;
  bool shown_ = false;
};

}  // namespace zo::ui
