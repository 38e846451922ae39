#include "ui/game/GamePopups.h"

#include "ui/game/GameScreenMenus.h"

#include <QAction>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVariant>
#include <algorithm>

#include "session/Session.h"
#include "session/GameView.h"
#include "ui/app/Desktop.h"
#include "ui/game/CourtWidget.h"
#include "ui/game/GameScoreboard.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/reports/StatReportWindow.h"

namespace zo::ui {

namespace {

constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// What a mouse move over a control does.
enum class Hover {
  None,
  CloseBoth,        // hides the box pop-up, then closes the card unless it is held
  CloseUnlessHeld,  // closes both unless the card is held
  HideBox,          // hides the box pop-up only
  BoxPopup,         // the game clock: the pop-up box score
  OffenseLabel,
  DefenderLabel,
  CourtPhoto,
  Keep,  // the pop-ups themselves: nothing, and the window behind does not see it
};

Hover HoverOf(const QObject* o, const QWidget* screen) {
  if (o == screen) return Hover::CloseBoth;
  const QString name = o->objectName();
  if (o->property("MouseOverCode").isValid()) return Hover::CourtPhoto;
  static const QRegularExpression offense("^Olab[1-5]$"), defense("^Dlab[1-5]$"), pbp("^PBPlabel\\d+$"),
      stat("^StatLabel\\d*$"), grid("^GameGrid[12]$");
  if (offense.match(name).hasMatch()) return Hover::OffenseLabel;
  if (defense.match(name).hasMatch()) return Hover::DefenderLabel;
  if (name == "TIMELabel") return Hover::BoxPopup;
  if (name == "PlayPicture") return Hover::CloseBoth;
  if (name == "ScoreBoardPicture" || name == "CourtImage" || name == "CourtPicture" || pbp.match(name).hasMatch() ||
      grid.match(name).hasMatch())
    return Hover::CloseUnlessHeld;
  if (stat.match(name).hasMatch() || name == "OffenseFrame" || name == "DefenseFrame" || name == "PlayByPlayPanel" ||
      name == "DeadBallBenchPicture")
    return Hover::HideBox;
  if (name == "MouseOverPicture" || name == "MouseOverBoxPicture") return Hover::Keep;
  return Hover::None;
}

int IndexOf(const QString& name) { return name.right(1).toInt(); }

}  // namespace

GamePopups::GamePopups(Session& s, Desktop& desktop, QWidget* screen, GameView& view, std::function<bool()> benchShown)
    : QObject(screen), s_(s), desktop_(desktop), screen_(screen), view_(view), benchShown_(std::move(benchShown)) {
  card_ = new PlayerPopupCard(screen);
  connect(card_, &PlayerPopupCard::closeClicked, this, &GamePopups::CloseCard);
  boxPopup_ = new QFrame(screen);
  boxPopup_->setObjectName("MouseOverBoxPicture");
  boxPopup_->setFrameShape(QFrame::Box);
  boxPopup_->setAutoFillBackground(true);
  boxPopup_->setStyleSheet("QFrame#MouseOverBoxPicture { background-color: white; border: 1px solid black; }");
  boxText_ = new QLabel(boxPopup_);
  boxText_->setObjectName("MouseOverBoxText");
  boxText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  mono.setFamily(InstalledFontFamily("Courier New", mono));
  mono.setPointSize(12);
  boxText_->setFont(mono);
  boxText_->setAttribute(Qt::WA_TransparentForMouseEvents);
  boxPopup_->hide();
  AddMenus();
  Attach();
}

GamePopups::~GamePopups() = default;

void GamePopups::AddMenus() {
  QMenu* reports = FindOrCreateGameMenu(screen_, "ReportsMenu", "Reports");
  const auto add = [this](QMenu* menu, const char* name, const char* caption, auto run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, run] { Report([this, run] { return run(s_, Reports(), view_.ClickToShootShown()); }); });
  };
  add(reports, "ScoringByQuarterMenu", "Scoring By Quarter", &ShowScoringByQuarter);
  add(reports, "ScoringPlaysMenu", "Scoring Plays", &ShowScoringPlays);
  add(reports, "ShotChartMenu", "Shot Chart", &ShowShotChart);
  add(reports, "BoxMenu", "Box", &QuickBox);
  add(FindOrCreateGameMenu(screen_, "OptionsMenu", "Options"), "QuickBoxMenu", "Box", &QuickBox);
}

void GamePopups::BoxCommand() {
  // As the menus' Box: nothing while a shot waits for its click (the box holds its result).
  Report([this] { return QuickBox(s_, Reports(), view_.ClickToShootShown()); });
}

QAction* GamePopups::Action(const char* objectName) const { return screen_->findChild<QAction*>(objectName); }

StatReportWindow& GamePopups::Reports() {
  if (reports_ == nullptr) reports_ = new StatReportWindow(s_, desktop_, screen_);
  return *reports_;
}

void GamePopups::Report(const std::function<InGameReportResult()>& run) {
  const InGameReportResult result = run();
  using Outcome = InGameReportResult::Outcome;
  if (result.outcome == Outcome::Beep) desktop_.Beep();
  if (result.outcome == Outcome::NotWritten)
    desktop_.Tell(screen_, Q(result.message), "Reports", Desktop::Icon::Critical);
}

void GamePopups::Attach() {
  // Each control is looked at once: it keeps its name, and naming its hover by the patterns for
  // every control at every driver stop cost more than the rest of the stop.
  const auto watch = [this](QWidget* w) {
    if (w == nullptr || examined_.contains(w)) return;
    examined_.insert(w);
    connect(w, &QObject::destroyed, this, [this, w] {
      examined_.remove(w);
      attached_.remove(w);
    });
    // A control named after it was looked at is looked at again.
    connect(w, &QObject::objectNameChanged, this, [this, w] { examined_.remove(w); });
    bool listen = HoverOf(w, screen_) != Hover::None;
    // A box grid's cells lie on its viewport.
    static const QRegularExpression grid("^GameGrid[12]$");
    if (!listen && w->objectName() == "qt_scrollarea_viewport" && w->parent() != nullptr)
      listen = grid.match(w->parent()->objectName()).hasMatch();
    if (!listen || attached_.contains(w)) return;
    attached_.insert(w);
    w->setMouseTracking(true);
    w->installEventFilter(this);
  };
  watch(screen_);
  for (QWidget* w : screen_->findChildren<QWidget*>()) watch(w);
}

bool GamePopups::eventFilter(QObject* watched, QEvent* event) {
  if (watched == boxPopup_ && event->type() == QEvent::MouseButtonPress) {
    card_->hide();
    boxPopup_->hide();
    return true;
  }
  if (event->type() != QEvent::MouseMove) return QObject::eventFilter(watched, event);
  const auto* move = static_cast<QMouseEvent*>(event);
  Hover hover = HoverOf(watched, screen_);
  if (hover == Hover::None && watched->objectName() == "qt_scrollarea_viewport") hover = Hover::CloseUnlessHeld;
  // The painted court has no control per player: the scene it drew says who is under the
  // pointer, and that player's marker or photo opens the card as a label of its own would.
  int labelIndex = IndexOf(watched->objectName());
  int photoCode = 0, photoSide = 0;
  if (auto* court = qobject_cast<CourtWidget*>(watched)) {
    const std::optional<CourtPlayerHit> hit = court->PlayerAt(move->position());
    court->setCursor(hit && hit->item != CourtItem::PlayerImage ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const auto drawn = hit && hit->item != CourtItem::PlayerImage
                           ? JumpFormationMarker(s_.game.GameState.view(), court->FullCourtShown(),
                                                 hit->item == CourtItem::Olab, hit->index)
                           : std::nullopt;
    if (drawn) {
      // At a jump ball the offence's markers open nothing; a defender's marker is his own man.
      hover = hit->item == CourtItem::Olab ? Hover::Keep : Hover::CourtPhoto;
      photoCode = drawn->position;
      photoSide = drawn->side;
    } else if (hit) {
      labelIndex = hit->index;
      if (hit->item == CourtItem::Olab) hover = Hover::OffenseLabel;
      else if (hit->item == CourtItem::Dlab) hover = Hover::DefenderLabel;
      else {
        hover = Hover::CourtPhoto;
        photoCode = hit->index;
        photoSide = hit->photoSide;
      }
    }
  } else if (hover == Hover::CourtPhoto) {
    photoCode = watched->property("MouseOverCode").toInt();
    photoSide = watched->property("MouseOverSide").toInt();
  }
  switch (hover) {
    case Hover::None: return false;
    case Hover::CloseBoth:
      HideBoxPopup();
      PossibleCloseMouseOverPicture();
      break;
    case Hover::CloseUnlessHeld: PossibleCloseMouseOverPicture(); break;
    case Hover::HideBox: HideBoxPopup(); break;
    case Hover::BoxPopup: ShowBoxPopup(); break;
    case Hover::OffenseLabel:
      if (OffenseLabelOpensPopup(s_, benchShown_ && benchShown_()))
        DisplayMouseOverPicture(labelIndex, s_.game.OffenseSide);
      break;
    case Hover::DefenderLabel: {
      const int code = DefenderPopupCode(s_, labelIndex);
      if (code > 0) DisplayMouseOverPicture(code, s_.game.DefenseSide);
      break;
    }
    case Hover::CourtPhoto: DisplayMouseOverPicture(photoCode, photoSide); break;
    case Hover::Keep: break;
  }
  // A move with a button held goes on to the control (a drag); a plain one stops here, so the
  // control's parent does not undo what this one did.
  return move->buttons() == Qt::NoButton;
}

QWidget* GamePopups::Court() const {
  if (auto* court = screen_->findChild<QWidget*>("CourtPicture")) return court;
  return screen_;
}

void GamePopups::DisplayMouseOverPicture(int code, int side, bool pin) {
  if (card_->isVisible() && !card_->CloseMark()->isVisible()) return;
  const MouseOverTarget target = ResolveMouseOverPlayer(s_, code, side);
  // A position with no player opens nothing.
  if (target.slot == 0) return;
  if (pin) hold_.pinned = true;
  QWidget* court = Court();
  if (card_->parentWidget() != court) card_->setParent(court);

  const int windowWidth = screen_->width() * kTwipsPerPixel, windowHeight = screen_->height() * kTwipsPerPixel;
  PopupRect size = MouseOverSize(windowWidth, windowHeight, s_.settings.SettingsRecord.CourtSize, previousWidth_);
  previousWidth_ = size.width;
  int headerFont = 12;
  if (auto* points = screen_->findChild<QLabel*>("POINTSLabel1")) {
    // The scoreboard sizes its fonts in pixels; the card's are points (96 pixels to 72 points).
    const QFont f = points->font();
    headerFont = std::max(1, f.pointSize() > 0 ? f.pointSize() : static_cast<int>(f.pixelSize() * 0.75 + 0.5));
  }
  const int markWidth = std::max(1, card_->CloseMark()->fontMetrics().horizontalAdvance("X") + 6) * kTwipsPerPixel;
  PlayerCardLayout layout =
      LayoutPlayerCard(size.width, size.height, s_.league.PhotoAspectRatio, headerFont, markWidth, s_.game.GameSessionOpen);
  const PlayerCardText text = BuildPlayerCard(s_, target.side, target.position, target.slot, &careers_);
  layout.headerFont = FittingCardFont(text, layout, size.width, headerFont);
  QPixmap logo;
  if (auto* source = screen_->findChild<QLabel*>(QString("TeamImage%1").arg(target.side)); source && source->isVisible())
    logo = source->pixmap();

  const PopupRect place = PlaceMouseOver(court->width() * kTwipsPerPixel, court->height() * kTwipsPerPixel, size.width,
                                         size.height, s_.game.GameState.view().starts_with("JUMP"), s_.game.OffenseSide);
  card_->setGeometry(place.left / kTwipsPerPixel, place.top / kTwipsPerPixel, std::max(1, size.width / kTwipsPerPixel),
                     std::max(1, size.height / kTwipsPerPixel));
  card_->ShowCard(text, layout, logo);
  if (!attached_.contains(card_)) {
    attached_.insert(card_);
    card_->setMouseTracking(true);
    card_->installEventFilter(this);
  }
  card_->show();
  card_->raise();
}

void GamePopups::PossibleCloseMouseOverPicture() {
  hold_.clickToShootWaiting = view_.ClickToShootShown();
  if (hold_.KeepsOpen()) return;
  card_->hide();
  HideBoxPopup();
}

void GamePopups::AfterDriverStop(bool shooterCard, int position, int side) {
  EndOfPlay();
  if (shooterCard) DisplayMouseOverPicture(position, side, true);
}

void GamePopups::CloseCard() {
  hold_.pinned = false;
  card_->hide();
}

void GamePopups::CloseHeldCard() {
  if (hold_.pinned) CloseCard();
}

void GamePopups::ShowBoxPopup() {
  if (boxPopup_->isVisible()) return;
  const int w = static_cast<int>(0.65 * screen_->width()), h = static_cast<int>(0.95 * screen_->height());
  boxPopup_->setGeometry((screen_->width() - w) / 2, (screen_->height() - h) / 2, std::max(1, w), std::max(1, h));
  boxText_->setGeometry(4, 4, std::max(1, w - 8), std::max(1, h - 8));
  const PopupBoxScore box = PopupBoxScoreLines(s_);
  QStringList lines;
  if (box.written)
    for (const std::string& line : box.lines) lines << " " + Q(line);
  else
    lines << " " + Q(box.message);
  boxText_->setText(lines.join("\n"));
  if (!attached_.contains(boxPopup_)) {
    attached_.insert(boxPopup_);
    boxPopup_->setMouseTracking(true);
    boxPopup_->installEventFilter(this);
  }
  boxPopup_->show();
  boxPopup_->raise();
}

void GamePopups::HideBoxPopup() { boxPopup_->hide(); }

}  // namespace zo::ui
