/*
 * Draws one day's games twice, as cards that flow up to three to a row and as rows of a table, and
 * turns clicks on either into signals. The panel keeps the day it was last given and fills its
 * cards from that copy by index; row k of the table and card k are taken as the same game. Show
 * has to come first, since marking the game in play, enabling the buttons and looking up an entry
 * all read the stored day. A mark is laid over a drawn card and lasts until that card is drawn
 * again.
 */
#include "ui/season/ScheduledGameCards.h"

#include "ui/season/ScheduledGamesParts.h"

namespace zo::ui {

using scheduled_games::ColourCss;
using scheduled_games::LogoPixmap;
using scheduled_games::Q;

// The signal goes out once as the pointer enters, not while it moves about inside the button. The
// base class handles the event first, so the button's own hover look still works.
void HoverButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  emit Hovered();
}

// ---------------------------------------------------------------------------------------
// A side's caption

CardCaption::CardCaption(const QFont& font, QWidget* parent) : QLabel(parent), font_(font) {
  setFont(font_);
  setAlignment(Qt::AlignCenter);
}

void CardCaption::SetCaption(const QString& city, const QString& score) {
  city_ = city;
  score_ = score;
  // The tip takes the whole city, as Fit may shorten the one on the label. Without a score the
  // space before it is dropped too.
  setToolTip(QStringLiteral("  ") + (score.isEmpty() ? city : city + QLatin1Char(' ') + score) + QStringLiteral("  "));
  Fit();
}

// The width asked for is eight average characters whatever the text is, so a long city can't widen
// its bar and squeeze the rest of the card.
QSize CardCaption::sizeHint() const { return {fontMetrics().averageCharWidth() * 8, QLabel::sizeHint().height()}; }

// QLabel's own minimum is the width of its text. With that in force the layout could not make the
// label narrower than the city, and Fit would never be asked to shrink it.
QSize CardCaption::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void CardCaption::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

// Tries the type in half-point steps and keeps the first size at which city and points fit. From 9
// points the floor is 7.2, so 9, 8.5, 8 and 7.5 are tried; if 7.5 is still too wide, the city is
// cut at that size. It starts from font_, not from the label's present font, so a caption grows
// back when the card has room again.
void CardCaption::Fit() {
  const QString points = score_.isEmpty() ? QString() : QLatin1Char(' ') + score_;
  const int room = contentsRect().width();
  QFont font = font_;
  const qreal smallest = font_.pointSizeF() * 0.8;
  for (qreal size = font_.pointSizeF(); size >= smallest; size -= 0.5) {
    font.setPointSizeF(size);
    if (QFontMetrics(font).horizontalAdvance(city_ + points) <= room) break;
  }
  if (font.pointSizeF() < smallest) font.setPointSizeF(smallest);
  // A new font makes the label work out its geometry again, and Fit also runs from resizeEvent, so
  // an unchanged font is not set.
  if (this->font() != font) setFont(font);
  const QFontMetrics fm(font);
  // Only the city is cut: the width of the points is taken off the room first. The lower bound of
  // 0 covers a label narrower than the points alone.
  const QString city = fm.horizontalAdvance(city_ + points) <= room
                           ? city_
                           : fm.elidedText(city_, Qt::ElideRight, std::max(0, room - fm.horizontalAdvance(points)));
  setText(city + points);
}

// ---------------------------------------------------------------------------------------
// The card

GameCardWidget::GameCardWidget(QWidget* parent) : QFrame(parent) {
  // The style sheets for the card select on this name. A plain QFrame rule would also reach the
  // bars and labels inside it, since QLabel is a QFrame as well.
  setObjectName(QStringLiteral("GameShape"));
  setFixedSize(262, 100);
  setAutoFillBackground(true);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 4, 6, 2);
  layout->setSpacing(2);
  QFont bold = font();
  bold.setBold(true);
  for (int side = 0; side < 2; ++side) {
    coach_[side] = new QPushButton(this);
    coach_[side]->setFixedSize(19, 19);
    coach_[side]->setToolTip(QStringLiteral(" Computer\\Human Coach "));
    bar_[side] = new QFrame(this);
    bar_[side]->setAutoFillBackground(true);
    auto* barLayout = new QVBoxLayout(bar_[side]);
    barLayout->setContentsMargins(2, 0, 2, 0);
    barLayout->setSpacing(0);
    team_[side] = new CardCaption(bold, bar_[side]);
    // Both labels are children of the bar, so the sheet that Show gives the bar colours them too;
    // its QLabel rule takes away the border they would get from the QFrame rule.
    record_[side] = new QLabel(bar_[side]);
    record_[side]->setAlignment(Qt::AlignCenter);
    barLayout->addWidget(team_[side]);
    barLayout->addWidget(record_[side]);
    logo_[side] = new QLabel(this);
    logo_[side]->setFixedSize(31, 31);
    logo_[side]->setScaledContents(true);
    layout->addWidget(coach_[side], side, 0);
    layout->addWidget(bar_[side], side, 1);
    layout->addWidget(logo_[side], side, 2);
  }
  auto* buttons = new QVBoxLayout;
  play_ = new QPushButton(QStringLiteral("Play"), this);
  play_->setToolTip(QStringLiteral(" Play This Game Manually. "));
  auto_ = new QPushButton(QStringLiteral("Auto"), this);
  auto_->setToolTip(QStringLiteral(" Quick-Play This Game. "));
  box_ = new HoverButton(QStringLiteral("Box"), this);
  // The cast gives all three pointers one type, which the braced list needs for the loop.
  for (QPushButton* b : {play_, auto_, static_cast<QPushButton*>(box_)}) {
    b->setFont(bold);
    b->setFixedWidth(44);
    buttons->addWidget(b);
  }
  // The buttons stand in column 3 beside both team rows; the game line then runs under all four
  // columns.
  layout->addLayout(buttons, 0, 3, 2, 1);
  line_ = new QLabel(this);
  line_->setAlignment(Qt::AlignCenter);
  layout->addWidget(line_, 2, 0, 1, 4);
  // The team bars take the card's width the buttons leave.
  layout->setColumnStretch(1, 1);
}

// Fills the whole card from the model, so the same widget can serve another game or another day.
// It also undoes whatever MarkNowPlaying changed.
void GameCardWidget::Show(const GameCardModel& card, const std::string& logoFolder,
                          const std::array<std::string, 2>& logos) {
  for (int side = 0; side < 2; ++side) {
    const GameCardSide& c = card.sides[size_t(side)];
    team_[side]->SetCaption(Q(c.city), Q(c.score));
    record_[side]->setText(Q(c.record));
    // Style sheets, fonts and logos are set only when they change: a day's cards are redrawn
    // over and over while a run plays, and each of these costs a restyle or a file read.
    SetStyleSheetIfChanged(bar_[side],
                           QStringLiteral("QFrame{background:%1;border:1px solid %2;} QLabel{color:%3;border:none;}")
                               .arg(ColourCss(c.back), ColourCss(c.barBorder), ColourCss(c.fore)));
    coach_[side]->setText(Q(c.coach));
    coach_[side]->setEnabled(!card.played);
    // Any coach text other than C is bold on yellow, C is plain on grey. The font is touched only
    // when its weight is the wrong one.
    if (coach_[side]->font().bold() != (c.coach != "C")) {
      QFont f = coach_[side]->font();
      f.setBold(c.coach != "C");
      coach_[side]->setFont(f);
    }
    SetStyleSheetIfChanged(coach_[side], c.coach == "C" ? QStringLiteral("background:#E0E0E0") : QStringLiteral("background:#FFFFC0"));
    const std::string logoKey = logoFolder + "/" + logos[size_t(side)];
    // The key holds at least the slash, so it differs from the empty starting key and the first
    // call loads a logo. The key is stored before loading: a logo that comes back null is hidden
    // and not tried again until folder or file changes.
    if (logoKey != logoKey_[side]) {
      logoKey_[side] = logoKey;
      const QPixmap logo = LogoPixmap(logoFolder, logos[size_t(side)]);
      logo_[side]->setPixmap(logo);
      logo_[side]->setVisible(!logo.isNull());
    }
  }
  play_->setVisible(!card.played);
  auto_->setVisible(!card.played);
  box_->setVisible(card.played);
  box_->setEnabled(card.played);
  SetStyleSheetIfChanged(this, card.played ? QStringLiteral("QFrame#GameShape{background:#C0C0C0;border:2px solid #808080;}")
                                            : QStringLiteral("QFrame#GameShape{background:#FFFFFF;border:2px solid #000000;}"));
  line_->setText(Q(card.line));
  line_->setVisible(card.lineVisible);
  // The line loses the colours and bold type of a mark, and marked_ is cleared so that the panel
  // can mark this card again.
  line_->setStyleSheet(QString());
  QFont plain = line_->font();
  plain.setBold(false);
  line_->setFont(plain);
  marked_ = false;
}

// Works on top of the last Show: captions, records, logos and coach buttons keep what they had.
void GameCardWidget::MarkNowPlaying() {
  setStyleSheet(QStringLiteral("QFrame#GameShape{background:#FFFFC0;border:1px solid #000000;}"));
  QFont bold = line_->font();
  bold.setBold(true);
  line_->setFont(bold);
  line_->setStyleSheet(QStringLiteral("background:#FFFFC0;color:black"));
  line_->setText(QString::fromLatin1(kNowPlayingCardText));
  line_->show();
  play_->hide();
  auto_->hide();
  box_->setEnabled(false);
  box_->show();
  marked_ = true;
}

namespace scheduled_games {

// ---------------------------------------------------------------------------------------
// The cards over the games grid

GameCardsPanel::GameCardsPanel(QWidget* window, QHBoxLayout* top) : QObject(window) {
  auto* middle = new QSplitter(Qt::Vertical, window);
  area_ = new QScrollArea(middle);
  area_->setObjectName(QStringLiteral("AutoplayOutsidePicture"));
  area_->setWidgetResizable(true);
  // Made without a parent, as setWidget below hands it to the scroll area, which then owns it and
  // the cards on it.
  canvas_ = new QWidget;
  canvas_->setObjectName(QStringLiteral("AutoplayInsidePicture"));
  canvas_->setStyleSheet(QStringLiteral("#AutoplayInsidePicture{background:#C0C0C0}"));
  layout_ = new QGridLayout(canvas_);
  layout_->setSpacing(8);
  layout_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  area_->setWidget(canvas_);
  // Up to three cards to a row, as many as the area shows whole: a card is never cut at the
  // area's edge (the area scrolls down instead).
  area_->setMinimumWidth(262 + 60);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The number of columns depends on the viewport's width, so its resizes are watched rather than
  // the window's.
  area_->viewport()->installEventFilter(this);
  grid_ = new QTableWidget(0, kDayGridColumns, middle);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  QStringList headers;
  for (const char* h : kDayGridHeaders) headers << QString::fromLatin1(h);
  grid_->setHorizontalHeaderLabels(headers);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) { emit CellClicked(row + 1, column); });
  middle->addWidget(area_);
  middle->addWidget(grid_);
  middle->setStretchFactor(0, 3);
  middle->setStretchFactor(1, 1);
  middle->setSizes({430, 160});
  top->addWidget(middle, 1);
}

void GameCardsPanel::Show(DayView day, const League& league, const std::string& logoFolder) {
  // Stored before any card is drawn, because ShowCard reads day_ and not the argument.
  day_ = std::move(day);
  grid_->setRowCount(int(day_.rows.size()));
  for (int r = 0; r < int(day_.rows.size()); ++r)
    for (int c = 0; c < kDayGridColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(day_.rows[size_t(r)].cells[size_t(c)]));
      // The table owns its items and deletes the one it replaces, so no item pointer may be kept
      // across a call of Show.
      grid_->setItem(r, c, item);
    }
  grid_->resizeColumnsToContents();
  while (cards_.size() < day_.cards.size()) cards_.push_back(MakeCard());
  for (size_t k = 0; k < cards_.size(); ++k) {
    // After a day of 12 games, one of 5 hides cards 5 to 11. They keep their old contents, a mark
    // included.
    if (k >= day_.cards.size()) {
      cards_[k]->hide();
      continue;
    }
    ShowCard(k, league, logoFolder);
    cards_[k]->show();
  }
  LayOut();
}

// The index must be inside both day_.cards and cards_; callers check this, as nothing here does.
void GameCardsPanel::ShowCard(size_t k, const League& league, const std::string& logoFolder) {
  const GameCardModel& card = day_.cards[k];
  cards_[k]->Show(card, logoFolder, {TeamOrNone(league, card.sides[0].team).LogoFile, TeamOrNone(league, card.sides[1].team).LogoFile});
}

GameCardWidget* GameCardsPanel::MakeCard() {
  // The index the card will have once Show appends it. The lambdas below hold it for good, which
  // works because cards are only added at the end and never removed or reordered.
  const int k = int(cards_.size());
  auto* card = new GameCardWidget(canvas_);
  layout_->addWidget(card, k / 3, k % 3);  // placed again by LayOut
  connect(card->PlayButton(), &QPushButton::clicked, this, [this, k] { emit PlayClicked(k, true); });
  connect(card->AutoButton(), &QPushButton::clicked, this, [this, k] { emit PlayClicked(k, false); });
  connect(card->BoxButton(), &QPushButton::clicked, this, [this, k] { emit BoxClicked(k); });
  connect(card->BoxButton(), &HoverButton::Hovered, this, [this, k] { emit BoxHovered(k); });
  for (int side = 0; side < 2; ++side)
    connect(card->CoachButton(side), &QPushButton::clicked, this, [this, k, side] { emit CoachClicked(k, side); });
  return card;
}

int GameCardsPanel::Columns() const {
  if (cards_.empty()) return 3;
  // A card has a fixed width; its layout's hint is narrower and would cut the last column.
  const int card = std::max(cards_.front()->sizeHint().width(), cards_.front()->minimumWidth());
  const int spacing = layout_->spacing();
  const QMargins m = layout_->contentsMargins();
  const int room = area_->viewport()->width() - m.left() - m.right() - area_->verticalScrollBar()->sizeHint().width();
  // One spacing is added to the room because the last card of a row needs none after it. With
  // cards of 262 and a spacing of 8, three need 802 pixels: 810 / 270 is 3, while at 801 the
  // division gives 2.
  return std::clamp((room + spacing) / std::max(1, card + spacing), 1, 3);
}

void GameCardsPanel::LayOut() {
  const int columns = Columns();
  if (columns == columns_) return;
  columns_ = columns;
  for (GameCardWidget* card : cards_) layout_->removeWidget(card);
  for (int k = 0; k < int(cards_.size()); ++k) layout_->addWidget(cards_[size_t(k)], k / columns, k % columns);
}

bool GameCardsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_->viewport() && event->type() == QEvent::Resize) {
    // Columns never returns 0, so this forces LayOut past its early return. The event itself is
    // passed on, and the viewport still handles its resize.
    columns_ = 0;
    LayOut();
  }
  return QObject::eventFilter(watched, event);
}

bool GameCardsPanel::MarkNowPlaying(int entry, const League& league, const std::string& logoFolder) {
  int card = -1;
  // The search doesn't stop at a match: if an entry stood in two rows, the later card would be
  // taken.
  for (size_t k = 0; k < day_.rows.size() && k < cards_.size(); ++k)
    if (day_.rows[k].entry == entry) card = int(k);
  // A card beyond the ones drawn: the first card is marked.
  if (card < 0) {
    if (cards_.empty() || day_.cards.empty()) return false;
    card = 0;
  }
  // Between redraws the card of the game played before is still marked: it is shown as its day
  // has it again (the next redraw brings its score).
  for (size_t k = 0; k < cards_.size() && k < day_.cards.size(); ++k) {
    // Limited to the day's own cards, since ShowCard reads the model at the same index.
    if (int(k) == card || !cards_[k]->NowPlayingMarked()) continue;
    ShowCard(k, league, logoFolder);
  }
  // A repeated call for the same game restyles nothing and returns false, but still scrolls to the
  // card.
  const bool changed = !cards_[size_t(card)]->NowPlayingMarked();
  if (changed) cards_[size_t(card)]->MarkNowPlaying();
  // One scroll step is one row of three cards.
  QScrollBar* bar = area_->verticalScrollBar();
  const int rowHeight = cards_[0]->height() + layout_->verticalSpacing();
  // Turns pixels into whole rows. With cards 100 high and a spacing of 8 a row is 108, so a bar at
  // 250 stands on row 2; a wanted row of 1 then sets 108.
  const int value = rowHeight > 0 ? bar->value() / rowHeight : 0;
  const int wanted = NowPlayingScroll(value, card, day_.scrollMaximum);
  if (wanted != value) bar->setValue(std::min(wanted * rowHeight, bar->maximum()));
  // Rows taller than the area: the card itself is brought into view.
  area_->ensureWidgetVisible(cards_[size_t(card)], 0, 0);
  return changed;
}

// Hidden cards may still carry a mark from an earlier day, so they are passed over. Asking for
// visibility relative to the canvas gives the right answer even while the window is not on screen.
int GameCardsPanel::NowPlayingCard() const {
  for (size_t k = 0; k < cards_.size(); ++k)
    if (cards_[k]->isVisibleTo(canvas_) && cards_[k]->NowPlayingMarked()) return int(k);
  return -1;
}

void GameCardsPanel::SetIdle(bool idle) {
  for (size_t k = 0; k < cards_.size(); ++k) {
    GameCardWidget* c = cards_[k];
    // Coach buttons stay in view on played cards and need this test. Play, Auto and Box don't, as
    // Show has hidden those that don't suit the game.
    const bool played = k < day_.cards.size() && day_.cards[k].played;
    c->PlayButton()->setEnabled(idle);
    c->AutoButton()->setEnabled(idle);
    c->BoxButton()->setEnabled(idle);
    for (int side = 0; side < 2; ++side) c->CoachButton(side)->setEnabled(idle && !played);
  }
  grid_->setEnabled(idle);
}

int GameCardsPanel::EntryOf(int card) const {
  return card >= 0 && card < int(day_.rows.size()) ? day_.rows[size_t(card)].entry : 0;
}

// The row must be one that Show has filled, as the table has no item elsewhere. Only the table
// changes; day_ keeps its old text, so the next Show writes over this one.
void GameCardsPanel::ShowStatus(int row, const QString& text) { grid_->item(row - 1, 0)->setText(text); }

}  // namespace scheduled_games
}  // namespace zo::ui
