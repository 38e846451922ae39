// The information tabs sized to their strip: the strip keeps its design width (3195 twips
// scaled with the window), so its captions and contents take fonts that fit it instead of
// pushing their minimum sizes past its edges.
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "ui/game/GameInfoTabs.h"
#include "ui/game/TickerPanel.h"

namespace zo::ui {

namespace {

// At its design size (3195 by 3690 twips: 213 by 246 pixels) the strip's text is 11 pixels.
constexpr double kDesignWidth = 213, kDesignHeight = 246, kDesignPixels = 11;
constexpr int kSmallest = 7, kLargest = 22;

// The captions' narrow face, with the nearest narrow faces this system may have.
QFont NarrowFont(int pixels) {
  QFont f;
  f.setFamilies({"Arial Narrow", "Nimbus Sans Narrow", "Liberation Sans Narrow", "DejaVu Sans Condensed"});
  f.setStretch(QFont::SemiCondensed);
  f.setPixelSize(pixels);
  return f;
}

QFont PlainFont(int pixels) {
  QFont f;
  f.setPixelSize(pixels);
  return f;
}

QFont FixedFont(int pixels) {
  QFont f("Monospace");
  f.setStyleHint(QFont::TypeWriter);
  f.setPixelSize(pixels);
  return f;
}

// The tabs' space beside their captions: the style's own (two ems at the usual size) would take
// half the strip; about one em of the captions' size leaves the five side by side.
class TabSpaceStyle : public QProxyStyle {
 public:
  int space = 12;
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TabBarTabHSpace) return space;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

void SetFontIfChanged(QWidget* w, const QFont& f) {
  if (w->font() != f) w->setFont(f);
}

// The longest texts the Teams and Players tabs show in a column: in a proportional type the
// widest head is not the one of most letters.
constexpr const char* kTeamsHeads[] = {"Off-Fast", "Def-FG%", "Reb-Def", "Reb-Off", "Offense", "Passing", "Losses"};
constexpr const char* kLongestValue = "100.0";
// What a grid keeps beside a cell's text: the delegate's margins, the grid's line, a pixel to
// spare for the type's fractions.
constexpr int kCellRoom = 8;
constexpr const char* kRatingsHead = " Out  In  Dr  3";
// The Stats tab's: its heads in bold between the two teams' values.
constexpr const char* kLongestStatsHead = "Game Statistics";
constexpr const char* kLongestStatsValue = "100-100";

int WidestHead(const QFontMetrics& m) {
  int widest = 0;
  for (const char* head : kTeamsHeads) widest = std::max(widest, m.horizontalAdvance(QString::fromLatin1(head)));
  return widest;
}

int BoldWidth(QFont f, const char* text) {
  f.setBold(true);
  return QFontMetrics(f).horizontalAdvance(text);
}

}  // namespace

void GameInfoTabs::resizeEvent(QResizeEvent* e) {
  QTabWidget::resizeEvent(e);
  FitToSize();
}

bool GameInfoTabs::eventFilter(QObject* watched, QEvent* event) {
  // The lists get their size from the frame's layout after the fonts change.
  if (event->type() == QEvent::Resize && (watched == offenseList_->viewport() || watched == defenseList_->viewport())) {
    fittedFor_ = -1;
    FitMatchLists();
  }
  return QTabWidget::eventFilter(watched, event);
}

void GameInfoTabs::FitToSize() {
  const int w = width(), h = height();
  if (w < 20 || h < 20) return;
  QTabBar* bar = tabBar();
  if (bar->usesScrollButtons()) {
    // Once: long team names are cut at their label's edge rather than widening the tab, and
    // the lists refit when the layout gives them their room.
    bar->setUsesScrollButtons(false);
    for (QLabel* label : {analysisLabels_[1], analysisLabels_[2], offenseTeam_, defenseTeam_})
      label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    // The Teams grids' heads take what their short values leave; the Stats grid's middle
    // column of heads is as wide as its longest, the teams' columns share the rest. Fixed
    // widths: a refresh sets every cell, and measuring them all each time costs.
    for (int side = 1; side <= 2; ++side)
      analysisGrids_[static_cast<std::size_t>(side)]->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    statsGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    offenseList_->viewport()->installEventFilter(this);
    defenseList_->viewport()->installEventFilter(this);
  }
  bar->setExpanding(true);
  const double scale = std::min(w / kDesignWidth, h / kDesignHeight);
  const int target = std::clamp(static_cast<int>(std::lround(kDesignPixels * scale)), kSmallest, kLargest);

  // The five captions side by side, never scrolled; below the smallest size they are elided.
  auto* spacing = dynamic_cast<TabSpaceStyle*>(bar->style());
  if (spacing == nullptr) {
    spacing = new TabSpaceStyle;
    spacing->setParent(this);
    bar->setStyle(spacing);
  }
  int captionPixels = target;
  for (;; --captionPixels) {
    spacing->space = std::max(6, captionPixels);
    SetFontIfChanged(bar, NarrowFont(captionPixels));
    // The same font with new spaces is laid out again only when asked.
    bar->setIconSize(bar->iconSize());
    if (captionPixels <= kSmallest || bar->sizeHint().width() <= w - 2) break;
  }
  bar->setElideMode(bar->sizeHint().width() <= w - 2 ? Qt::ElideNone : Qt::ElideRight);

  // What a page has: the strip less the captions and the frame.
  const int pageWidth = std::max(1, w - 6), pageHeight = std::max(1, h - bar->sizeHint().height() - 6);
  int pixels = target;
  for (;; --pixels) {
    const QFont plain = PlainFont(pixels), fixed = FixedFont(pixels);
    const QFontMetrics pm(plain), fm(fixed);
    // Rows hold their text: 13 of the Teams grid under its label, 15 of the Stats grid,
    // 12 of the two Players grids.
    const int line = pm.height();
    bool fits = 14 * (line + 2) <= pageHeight && 15 * (line + 2) <= pageHeight && 12 * (fm.height() + 2) <= pageHeight;
    // Columns hold theirs: a Teams grid has half the width, the Players grid's name keeps a
    // third of it.
    // Each Teams grid has half the page, less its frame, the gap between the two and the margins.
    fits = fits && WidestHead(pm) + pm.horizontalAdvance(kLongestValue) + 2 * kCellRoom <= pageWidth / 2 - 12;
    fits = fits && fm.horizontalAdvance(kRatingsHead) + fm.horizontalAdvance("PG") + 16 <= pageWidth * 2 / 3;
    fits = fits && BoldWidth(plain, kLongestStatsHead) + 2 * pm.horizontalAdvance(kLongestStatsValue) + 24 <= pageWidth;
    if (fits || pixels <= kSmallest) break;
  }
  contentFont_ = PlainFont(pixels);
  const QFontMetrics content(contentFont_);
  for (int side = 1; side <= 2; ++side)
    analysisGrids_[static_cast<std::size_t>(side)]->horizontalHeader()->resizeSection(
        1, content.horizontalAdvance(kLongestValue) + kCellRoom);
  statsGrid_->horizontalHeader()->resizeSection(
      1, std::min(pageWidth * 3 / 5, BoldWidth(contentFont_, kLongestStatsHead) + 8));
  for (int i = 0; i < count(); ++i) SetFontIfChanged(widget(i), contentFont_);
  for (int side = 1; side <= 2; ++side) {
    // Styled with its team's colours, a grid keeps the type it had then unless told.
    SetFontIfChanged(analysisGrids_[static_cast<std::size_t>(side)], contentFont_);
    SetFontIfChanged(lineupGrids_[static_cast<std::size_t>(side)], FixedFont(pixels));
    // A label styled with its team's colours keeps the font it was styled with unless told.
    SetFontIfChanged(analysisLabels_[static_cast<std::size_t>(side)], contentFont_);
  }

  // The Match tab's heading, buttons (in the narrow face, side by side) and box fit its frame,
  // measured on the frame itself: it is hidden while the computer defends, and must fit when
  // it shows.
  for (int match = pixels;; --match) {
    SetFontIfChanged(widget(3), PlainFont(match));
    for (QWidget* control : std::initializer_list<QWidget*>{suggest_, byPosition_, computerMatchups_})
      SetFontIfChanged(control, NarrowFont(match));
    for (QLabel* label : {offenseTeam_, defenseTeam_}) SetFontIfChanged(label, PlainFont(match));
    const QSize need = matchFrame_->minimumSizeHint() + QSize(4, 4);
    if (match <= kSmallest || (need.width() <= pageWidth && need.height() <= pageHeight)) break;
  }
  fittedFor_ = -1;
  FitMatchLists();
}

void GameInfoTabs::FitMatchLists() {
  // At most the Match tab's own size.
  const int most = std::max(kSmallest, widget(3)->font().pixelSize());
  const auto widestAt = [this](int pixels) {
    const QFontMetrics m(NarrowFont(pixels));
    int widest = 0;
    for (QListWidget* list : {offenseList_, defenseList_})
      for (int row = 0; row < list->count(); ++row) widest = std::max(widest, m.horizontalAdvance(list->item(row)->text()));
    return widest;
  };
  // Only the texts' widths decide between refreshes; nothing to do when they are as before.
  const int key = most * 100000 + widestAt(most);
  if (key == fittedFor_) return;
  fittedFor_ = key;
  for (QListWidget* list : {offenseList_, defenseList_}) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  const int room = std::min(offenseList_->viewport()->width(), defenseList_->viewport()->width()) - 6;
  const int rowsRoom = std::min(offenseList_->viewport()->height(), defenseList_->viewport()->height());
  int pixels = most;
  for (; pixels > kSmallest; --pixels) {
    const QFontMetrics m(NarrowFont(pixels));
    const bool wide = widestAt(pixels) <= room;
    const bool tall = 5 * (m.height() + 3) <= rowsRoom;
    if (wide && tall) break;
  }
  SetFontIfChanged(offenseList_, NarrowFont(pixels));
  SetFontIfChanged(defenseList_, NarrowFont(pixels));
}

}  // namespace zo::ui
