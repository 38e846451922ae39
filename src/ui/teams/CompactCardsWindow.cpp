#include "ui/teams/CompactCardsWindow.h"

#include <QFontDatabase>
#include <algorithm>
#include <functional>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "game/GameDisplay.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/PlayerCardModel.h"
#include "teams/RosterView.h"
#include "ui/app/Desktop.h"
#include "ui/app/TeamColor.h"
#include "ui/game/CourtWidget.h"
#include "ui/teams/PlayerCardWindow.h"

namespace zo::ui {

namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& text) { return QString::fromStdString(text); }

QRect Pixels(const CardRect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, r.width / kTwipsPerPixel, r.height / kTwipsPerPixel};
}

// A label that reports a click: the card's name band.
class ClickLabel : public QLabel {
 public:
  ClickLabel(std::function<void()> clicked, QWidget* parent) : QLabel(parent), clicked_(std::move(clicked)) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && clicked_) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

QLabel* Text(const char* name, QWidget* parent, bool fixed = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(fixed ? Qt::AlignLeft : Qt::AlignHCenter);
  QFont f = fixed ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : label->font();
  f.setPointSizeF(f.pointSizeF() * 0.7);
  label->setFont(f);
  return label;
}

// Labels show only captions of two or more characters.
void SetShown(QLabel* label, const std::string& text) {
  label->setText(Q(text));
  label->setVisible(text.size() >= 2);
}

}  // namespace

CompactCardsWindow::CompactCardsWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoPlayerCardsALL");
  setWindowTitle("Player Cards");
  // A click on the background hides the window, as "Close" does.
  background_ = new ClickLabel([this] { accept(); }, this);
  background_->setObjectName("CardCourtImage");
  background_->setStyleSheet("background:rgb(40,48,64);");
  for (int k = 0; k < 10; ++k) BuildCard(k);
  team1_ = new QPushButton("Team", this);
  team1_->setObjectName("TeamCommand1");
  team2_ = new QPushButton("Team", this);
  team2_->setObjectName("TeamCommand2");
  court_ = new QPushButton("Court", this);
  court_->setObjectName("CourtCommand");
  close_ = new QPushButton("Close", this);
  close_->setObjectName("CloseCommand");
  for (QPushButton* b : {team1_, team2_, court_, close_}) b->setAutoDefault(false);
  connect(team1_, &QPushButton::clicked, this, [this] {
    side_ = 1;
    mode_ = CardsMode::Team;
    Fill();
  });
  connect(team2_, &QPushButton::clicked, this, [this] {
    side_ = 2;
    mode_ = CardsMode::Team;
    Fill();
  });
  connect(court_, &QPushButton::clicked, this, [this] {
    mode_ = CardsMode::Court;
    Fill();
  });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  showTip_ = [this] {
    desktop_.Tell(this, QString::fromLatin1(kCompactCardsTip), QString::fromLatin1(kCompactCardsTipTitle),
                  Desktop::Icon::Information);
  };
  openCard_ = [this](int side, int slot) { OpenPlayerCard(this, s_, desktop_, side, slot); };
}

void CompactCardsWindow::BuildCard(int k) {
  CardWidgets& c = cards_[static_cast<std::size_t>(k)];
  c.frame = new QWidget(this);
  c.frame->setObjectName(QStringLiteral("CardPicture%1").arg(k));
  c.frame->setAutoFillBackground(true);
  c.frame->setStyleSheet("QWidget#" + c.frame->objectName() + "{background:white; border:1px solid gray;}");
  auto* outer = new QVBoxLayout(c.frame);
  outer->setContentsMargins(2, 2, 2, 2);
  outer->setSpacing(1);
  c.name = new ClickLabel([this, k] { ClickName(k); }, c.frame);
  c.name->setObjectName(QStringLiteral("CardPlayerLabel%1").arg(k));
  c.name->setCursor(Qt::PointingHandCursor);
  outer->addWidget(c.name);
  auto* middle = new QHBoxLayout;
  c.photo = new QLabel(c.frame);
  c.photo->setObjectName(QStringLiteral("CardImage%1").arg(k));
  c.photo->setScaledContents(true);
  middle->addWidget(c.photo);
  auto* facts = new QVBoxLayout;
  c.season = Text("CardSeason", c.frame);
  c.bio = Text("CardBio", c.frame);
  c.school = Text("CardSchool", c.frame);
  c.career = Text("CardCareer", c.frame);
  c.overall = Text("CardOverall", c.frame);
  QFont bold = c.overall->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.3);
  c.overall->setFont(bold);
  for (QLabel* l : {c.season, c.bio, c.school, c.career, c.overall}) facts->addWidget(l);
  facts->addStretch();
  middle->addLayout(facts, 1);
  outer->addLayout(middle, 1);
  c.ratings = Text("CardRatings", c.frame);
  c.ratings->setStyleSheet("background:white; border:1px solid black;");
  c.pctTable = Text("CardShooting", c.frame, true);
  c.statTable = Text("CardPerGame", c.frame, true);
  auto* bottom = new QHBoxLayout;
  c.team = Text("CardTeamLabel", c.frame);
  c.logo = new QLabel(c.frame);
  c.logo->setObjectName("MouseOverTeamImage");
  c.logo->setScaledContents(true);
  bottom->addWidget(c.team, 1);
  bottom->addWidget(c.logo);
  for (QLabel* l : {c.ratings, c.pctTable, c.statTable}) outer->addWidget(l);
  outer->addLayout(bottom);
  c.frame->hide();
}

void CompactCardsWindow::Activate(CardsMode mode, int side, const RosterView* roster) {
  mode_ = s_.game.GameSessionOpen ? mode : CardsMode::Team;
  side_ = side;
  fromRoster_ = roster != nullptr;
  rosterRows_.clear();
  if (roster != nullptr) {
    const auto count = static_cast<std::size_t>(
        std::clamp(roster->RosterRowCount, 0, static_cast<int>(roster->RosterRowSlots.size())));
    rosterRows_.assign(roster->RosterRowSlots.begin(), roster->RosterRowSlots.begin() + static_cast<std::ptrdiff_t>(count));
    rosterFore_ = roster->header.foreColor;
    rosterBack_ = roster->header.backColor;
    rosterTeam_ = s_.SideTeams[static_cast<std::size_t>(side >= 0 && side <= 3 ? side : 1)];
  }
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1600, 1000);
  const CompactCardLayout layout = LayoutCompactCards(screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel,
                                                      screen.height() > 0 ? double(screen.width()) / screen.height() : 1.6);
  const QRect window = Pixels(layout.window);
  setGeometry(window.translated(screen.topLeft()));
  background_->setGeometry(0, 0, window.width(), window.height());
  for (int k = 0; k < 10; ++k) {
    CardWidgets& c = cards_[static_cast<std::size_t>(k)];
    c.frame->setGeometry(Pixels(layout.cards[static_cast<std::size_t>(k)]));
    // The tables' 35 columns and the ratings' longest line fit the card's width.
    const int width = c.frame->width();
    for (QLabel* l : {c.pctTable, c.statTable}) {
      QFont f = l->font();
      f.setPixelSize(std::max(6, width / 22));
      l->setFont(f);
    }
    QFont f = c.ratings->font();
    f.setPixelSize(std::max(6, width / 26));
    c.ratings->setFont(f);
  }
  Fill();
}

void CompactCardsWindow::Fill() {
  choices_ = ChooseCompactCardPlayers(s_, mode_, side_, rosterRows_);
  if (mode_ == CardsMode::Team && side_ != 1 && side_ != 2) side_ = 1;
  for (int k = 0; k < 10; ++k) FillCard(k);
  PlaceButtons();
  if (TakeCompactCardsTip(s_.settings.SettingsRecord.PlayerCardTipMarker)) {
    SaveSetup(s_.settings, s_.league);
    if (showTip_) showTip_();
  }
}

void CompactCardsWindow::FillCard(int k) {
  CardWidgets& c = cards_[static_cast<std::size_t>(k)];
  const CompactCardChoice& choice = choices_[static_cast<std::size_t>(k)];
  const CompactCardText card = BuildCompactCard(s_, choice, &career_);
  c.frame->setVisible(card.filled);
  if (!card.filled) return;

  // The name band: the roster's team colours with no game open, the side's scoreboard colours in one.
  std::int32_t fore = rosterFore_, back = rosterBack_;
  if (s_.game.GameSessionOpen) {
    const ScoreboardModel board = BuildScoreboard(s_);
    fore = board.sides[static_cast<std::size_t>(choice.side)].fore;
    back = board.sides[static_cast<std::size_t>(choice.side)].back;
  }
  const QString band = QStringLiteral("color:%1; background:%2; border:1px solid %3;")
                           .arg(CssColor(fore), CssColor(back), CssColor(card.accent));
  c.name->setText(Q(card.header));
  c.name->setStyleSheet(band);
  c.team->setText(Q(card.nickname));
  c.team->setStyleSheet(band);
  c.season->setStyleSheet(band);
  c.pctTable->setStyleSheet(QStringLiteral("color:%1; background:%2;").arg(CssColor(fore), CssColor(back)));

  QPixmap photo;
  if (!card.photoFile.empty()) photo = QPixmap::fromImage(QImageReader(Q(card.photoFile)).read());
  // A player without a readable photo shows the jersey of his position the court draws.
  if (photo.isNull() && card.stockPosition > 0) photo = QPixmap::fromImage(StockPositionPicture(card.stockPosition));
  c.photo->setPixmap(photo);
  c.photo->setVisible(!photo.isNull());
  c.photo->setFixedSize(c.frame->height() * 33 / 100 * 2 / 3, c.frame->height() * 33 / 100);

  SetShown(c.season, card.season);
  SetShown(c.bio, card.bio);
  SetShown(c.school, card.school);
  SetShown(c.overall, card.overall);
  SetShown(c.ratings, card.ratings);
  std::string shooting = card.pctHeading;
  for (const std::string& row : card.pctRows) shooting += "\n" + row;
  std::string perGame = card.statsHeading;
  for (const std::string& row : card.statRows) perGame += "\n" + row;
  SetShown(c.pctTable, shooting);
  SetShown(c.statTable, perGame);
  SetShown(c.career, card.career);

  // The logo: the roster team's on every card while the roster opened the window, else the side's.
  const std::string logo = CardLogoFile(s_, fromRoster_ ? rosterTeam_ : choice.team);
  QPixmap logoPicture;
  if (!logo.empty()) logoPicture = QPixmap::fromImage(QImageReader(Q(logo)).read());
  c.logo->setPixmap(logoPicture);
  c.logo->setVisible(!logoPicture.isNull());
  c.logo->setFixedSize(24, 24);
}

void CompactCardsWindow::PlaceButtons() {
  const bool game = s_.game.GameSessionOpen;
  for (QPushButton* b : {team1_, team2_, court_}) b->setVisible(game);
  const QRect last = cards_[9].frame->geometry();
  const int top = last.bottom() + 1 + 100 / kTwipsPerPixel;
  if (game) {
    team1_->setText(Q(Trim(SideTeam(s_, 1).City)));
    team2_->setText(Q(Trim(SideTeam(s_, 2).City)));
    const int w = court_->sizeHint().width();
    court_->move((width() - w) / 2, top);
    team1_->move(court_->x() - w / 5 - team1_->sizeHint().width(), top);
    team2_->move(court_->x() + w * 6 / 5, top);
  }
  close_->move(last.right() + 1 - close_->sizeHint().width(), top);
}

void CompactCardsWindow::ClickName(int k) {
  int side = side_;
  int slot = CardSlot(k);
  if (mode_ == CardsMode::Court) {
    // The player who holds that court position now.
    side = k < 5 ? 1 : 2;
    slot = OnCourt(s_, side, k % 5 + 1);
  }
  if (slot > 0 && openCard_) openCard_(side, slot);
}

namespace {

// The window of `session` kept under the program's top window, made the first time.
CompactCardsWindow& KeptWindow(QWidget* owner, Session& session, Desktop& desktop) {
  QWidget* root = owner;
  while (root != nullptr && root->parentWidget() != nullptr) root = root->parentWidget();
  if (root != nullptr)
    for (CompactCardsWindow* w : root->findChildren<CompactCardsWindow*>())
      if (&w->session() == &session) return *w;
  return *new CompactCardsWindow(session, desktop, root);
}

}  // namespace

void ShowCompactCards(QWidget* owner, Session& session, Desktop& desktop, CardsMode mode, int side,
                      const RosterView* roster) {
  CompactCardsWindow& window = KeptWindow(owner, session, desktop);
  window.Activate(mode, side, roster);
  window.exec();
}

void ShowCompactCardsInLastMode(QWidget* owner, Session& session, Desktop& desktop, int side) {
  CompactCardsWindow& window = KeptWindow(owner, session, desktop);
  window.Activate(window.mode(), side, nullptr);
  window.exec();
}

}  // namespace zo::ui
