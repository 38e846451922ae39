/*
 * Places the game screen's controls for the window's size and loads the court, arena and coach
 * pictures. Apply measures the window in twips, gets the rectangles from CourtLayout and keeps
 * them in last_, which PlaceInPlayBox then reads, so that method depends on Apply having stored
 * them first. The court's source is either an image read from a file or a stock court. Loading
 * only chooses the source, and ShowCourtPicture draws it at the label's size, taking a stock court
 * painted ahead on a worker thread when one fits. Refresh loads the pictures again when the period
 * changes.
 */
#include "ui/game/GameScreenLayout.h"

#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "session/Session.h"
#include "game/benchpanel/BenchPanel.h"
#include "ui/game/StockCourts.h"

namespace zo::ui {

namespace {

// The play buttons' places in the layout's grid, by control name.
const std::map<QString, LayoutButton>& GridButtons() {
  // The keys must match the widgets' object names exactly, as Apply and PlaceInPlayBox look
  // controls up by them. A name in no table is scaled from its design rectangle instead.
  static const std::map<QString, LayoutButton> buttons = {
      {"ShootCommand", LayoutButton::Shoot},         {"DriveCommand", LayoutButton::Drive},
      {"PASSCommand", LayoutButton::Pass},           {"ContinueCommand", LayoutButton::Continue},
      {"DefenseCommand", LayoutButton::Strategy},    {"BoxCommand", LayoutButton::Box},
      {"FastbreakCommand", LayoutButton::Fastbreak}, {"FreeThrowCommand", LayoutButton::FreeThrow},
      {"ComputerCommand", LayoutButton::Cpu},        {"ReplayCommand", LayoutButton::Replay},
      {"TimeoutCommand", LayoutButton::Timeout},     {"PbpCommand", LayoutButton::Cards},
  };
  return buttons;
}

// The play box's other commands, in a column beside the offense and defense panels: row, column
// (0 or 1) and whether the control takes both columns.
struct CommandPlace {
  int row, column;
  bool wide;
};
const std::map<QString, CommandPlace>& ColumnCommands() {
  static const std::map<QString, CommandPlace> commands = {
      {"QuickPassCommand", {0, 0, false}}, {"BurnCommand", {0, 1, false}},  {"Force3Command", {1, 0, false}},
      {"HoldBallCommand", {1, 1, false}},  {"PauseCommand", {2, 0, false}}, {"ZoomCommand", {2, 1, false}},
      {"CoachCommand", {3, 0, false}},     {"BenchCommand", {3, 1, false}}, {"LastShotCheck", {4, 0, true}},
      {"NoFoulCheck", {5, 0, true}},
      {"IntentionalMissCheck", {6, 0, true}},
  };
  return commands;
}
// One more than the highest row in ColumnCommands, since the row height is the panel height
// divided by this. A command added on a new row needs it raised.
constexpr int kColumnRows = 7;
// The share of the play box the offense and defense panels take; the command column the rest.
constexpr double kPanelShare = 0.64;

// PlaceInPlayBox gives these the same rectangle, one on top of another.
bool IsPanel(const QString& name) {
  return name == "OffenseFrame" || name == "OffensePlayFrame" || name == "DefenseFrame" || name == "CustomPlayerPicture";
}

// The design height of the logo the dead-ball pictures take their height from (twips).
constexpr double kLogoHeight = 975;

}  // namespace

// The three labels are children of the screen, which deletes them. Arena and coach stay hidden
// until a picture is there to show.
GameScreenLayout::GameScreenLayout(QWidget* screen, Session& s)
    : screen_(screen), s_(s), court_(new QLabel(screen)), arena_(new QLabel(screen)), coach_(new QLabel(screen)) {
  court_->setObjectName("CourtPicture");
  court_->setScaledContents(true);
  court_->lower();
  arena_->setObjectName("ArenaImage");
  arena_->setScaledContents(true);
  arena_->hide();
  coach_->setObjectName("CoachImage");
  coach_->setScaledContents(true);
  coach_->hide();
}

// An inch has 1440 twips, so 96 dpi gives 15 twips to a pixel and 120 dpi gives 12.
double GameScreenLayout::TwipsPerPixel() const {
  const int dpi = screen_->logicalDpiX();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// The top argument is in pixels and is added after the conversion, to push a rectangle below the
// menu bar. Sizes never fall under one pixel: at 15 twips a pixel, a width of 5 rounds to 0 and
// becomes 1.
QRect GameScreenLayout::Pixels(const TwipRect& r, double top) const {
  const double t = TwipsPerPixel();
  const int left = static_cast<int>(std::lround(r.left / t));
  const int y = static_cast<int>(std::lround(r.top / t + top));
  return {left, y, std::max(1, static_cast<int>(std::lround(r.width / t))),
          std::max(1, static_cast<int>(std::lround(r.height / t)))};
}

QRect GameScreenLayout::CourtRect() const { return court_->geometry(); }

// Works in two passes: first the screen's own children, whose scales are noted, then the controls
// nested in them, which use those scales.
void GameScreenLayout::Apply(const std::vector<DesignPlace>& placed) {
  const double t = TwipsPerPixel();
  int barHeight = 0;
  if (auto* bar = screen_->findChild<QMenuBar*>("GameMenuBar", Qt::FindDirectChildrenOnly)) {
    // The larger of the two heights is taken, as the bar may not have its final height yet.
    barHeight = std::max(bar->height(), bar->sizeHint().height());
  }
  const double W = screen_->width() * t, H = std::max(0, screen_->height() - barHeight) * t;
  const SettingsRecord& st = s_.settings.SettingsRecord;
  const double sx = W / kDesignWidth, sy = H / kDesignHeight;

  CourtLayoutInput in{.width = W, .height = H, .courtSize = st.CourtSize, .courtSide = st.CourtSide,
                      .playCallSide = st.PlayCallSide};
  for (const DesignPlace& p : placed)
    if (p.widget->objectName() == "DeadBallBenchPicture") {
      // CourtLayout takes the bench picture's size as an input, so it has to be found before the
      // layout is computed.
      in.benchWidth = p.width * sx;
      in.benchHeight = p.height * sy;
    }
  // The previous result goes in as an input, and the new one is stored before anything is placed.
  last_ = CourtLayout(in, last_);
  const CourtLayoutResult& r = last_;
  // The bench panel takes the court picture's size and place (game/benchpanel/BenchPanel.h).
  const TwipRect bench = BenchPanelPlace(r.court, st.CourtSize, r.bench);

  // The label gets its size first, because ShowCourtPicture draws for the size it finds.
  court_->setGeometry(Pixels(r.court, barHeight));
  ShowCourtPicture();
  const QRect box = Pixels(r.playBox, barHeight);

  // Each control's scale, for its children.
  std::map<const QWidget*, std::pair<double, double>> scales;
  const auto place = [&](const DesignPlace& p, const QRect& rect) {
    p.widget->setGeometry(rect);
    // The scale is actual pixels over design pixels. A control designed 3000 twips wide is 200
    // pixels at 15 twips a pixel, so a rectangle 300 wide gives 1.5. The lower bound of 1 keeps a
    // design size of zero from dividing by zero.
    scales[p.widget] = {rect.width() / std::max(1.0, p.width / t), rect.height() / std::max(1.0, p.height / t)};
  };
  for (const DesignPlace& p : placed) {
    if (p.widget->parentWidget() != screen_) continue;
    const QString name = p.widget->objectName();
    if (name == "ScoreBoardPicture") {
      place(p, Pixels(r.scoreboard, barHeight));
    } else if (name == "GameGrid1" || name == "GameGrid2") {
      place(p, Pixels(r.grids[name == "GameGrid1" ? 1 : 2], barHeight));
    } else if (name == "GamescreenTab") {
      place(p, Pixels(r.tabs, barHeight));
    } else if (name == "PlayByPlayPanel") {
      place(p, Pixels(r.playByPlay, barHeight));
    } else if (name == "DeadBallBenchPicture") {
      place(p, Pixels(bench, barHeight));
    } else if (name == "ZoBall") {
      // The ball sits one ball size in from the court's right edge and one below its top: with the
      // right edge at 6000 and a size of 300, it spans 5400 to 5700.
      const TwipRect ball{r.court.right() - 2 * r.ballSize, r.court.top + r.ballSize, r.ballSize, r.ballSize};
      place(p, Pixels(ball, barHeight));
    } else if (GridButtons().count(name) != 0 || IsPanel(name) || ColumnCommands().count(name) != 0 ||
               name == "PlayLabel") {
      // PlaceInPlayBox sets the geometry itself, so the scale is worked out from the result.
      PlaceInPlayBox(p.widget, box);
      const QRect g = p.widget->geometry();
      scales[p.widget] = {g.width() / std::max(1.0, p.width / t), g.height() / std::max(1.0, p.height / t)};
    } else {
      // Not laid out here: the design rectangle scaled with the window.
      place(p, Pixels(TwipRect{p.left * sx, p.top * sy, p.width * sx, p.height * sy}, barHeight));
    }
  }
  // A nested control's position is relative to its parent, so no menu bar height is added. Its
  // parent must come earlier in the list if it is nested too, or the lookup finds no scale and the
  // window's own is used.
  for (const DesignPlace& p : placed) {
    if (p.widget->parentWidget() == screen_) continue;
    const auto it = scales.find(p.widget->parentWidget());
    const auto [fx, fy] = it == scales.end() ? std::pair{sx, sy} : it->second;
    scales[p.widget] = {fx, fy};  // a frame's own controls scale as the frame does
    p.widget->setGeometry(static_cast<int>(std::lround(p.left / t * fx)), static_cast<int>(std::lround(p.top / t * fy)),
                          std::max(1, static_cast<int>(std::lround(p.width / t * fx))),
                          std::max(1, static_cast<int>(std::lround(p.height / t * fy))));
  }

  // The dead-ball pictures at the top left of the play box, under the panels.
  const int pictureHeight = std::max(1, static_cast<int>(std::lround(kLogoHeight * H / kLayoutDesignHeight / t)));
  const QPixmap arena = arena_->pixmap();
  // The width follows the picture's proportions: 65 high with a 200 by 100 picture gives 130.
  // Without a picture it is a square.
  const int arenaWidth =
      arena.isNull() ? pictureHeight : std::max(1, pictureHeight * arena.width() / std::max(1, arena.height()));
  const int top = box.top() + static_cast<int>(std::lround(0.1 * box.height())) + 4;
  arena_->setGeometry(box.left() + 4, top, arenaWidth, pictureHeight);
  // The coach stands to the right of the arena when that is showing, and otherwise moves to the
  // left of the box.
  const int coachLeft =
      (arena_->isVisible() ? arena_->geometry().right() : box.left()) + static_cast<int>(std::lround(200 / t));
  // The ratio is height over width, so a height of 90 at the default 1.5 gives a width of 60.
  const double ratio = s_.league.PhotoAspectRatio > 0 ? s_.league.PhotoAspectRatio : 1.5;
  coach_->setGeometry(coachLeft, top, std::max(1, static_cast<int>(std::lround(pictureHeight / ratio))), pictureHeight);
  // Each call puts its label beneath all its siblings, so the last one lowered ends at the bottom:
  // the court, then the coach, then the arena above them.
  arena_->lower();
  coach_->lower();
  court_->lower();
}

// The play box: the prompt line along its top, the offense and defense panels on its left, the
// other commands in a column on its right, the twelve play buttons in two rows at its bottom.
void GameScreenLayout::PlaceInPlayBox(QWidget* w, const QRect& box) {
  const double t = TwipsPerPixel();
  const CourtLayoutResult& r = last_;
  const QString name = w->objectName();
  const auto px = [t](double twips) { return static_cast<int>(std::lround(twips / t)); };
  // The prompt line takes a tenth of the box: a box 300 high gives it 30, and the panels start at
  // 34.
  const int labelHeight = std::max(12, static_cast<int>(std::lround(0.1 * box.height())));
  const int panelsTop = labelHeight + 4;
  // The panels end 4 pixels above the Shoot button's row and keep at least one pixel of height in
  // a very small box.
  const int panelsBottom = std::max(panelsTop + 1, px(r.Button(LayoutButton::Shoot).top) - 4);
  const int inner = box.width() - px(120);
  const int panelsWidth = std::max(1, static_cast<int>(std::lround(inner * kPanelShare)));
  if (name == "PlayLabel") {
    w->setGeometry(box.left(), box.top(), box.width(), labelHeight);
  } else if (IsPanel(name)) {
    w->setGeometry(box.left() + px(r.offenseFrame.left), box.top() + panelsTop, panelsWidth, panelsBottom - panelsTop);
  } else if (const auto b = GridButtons().find(name); b != GridButtons().end()) {
    const TwipRect& g = r.Button(b->second);
    w->setGeometry(box.left() + px(g.left), box.top() + px(g.top), std::max(1, px(g.width)), std::max(1, px(g.height)));
  } else if (const auto c = ColumnCommands().find(name); c != ColumnCommands().end()) {
    const int left = box.left() + px(r.offenseFrame.left) + panelsWidth + 6;
    const int width = std::max(2, box.right() - px(60) - left);
    const int gap = 3;
    // The gaps are taken off before dividing: 200 pixels less six gaps of 3 leaves 182, or 26 for
    // each of the seven rows.
    const int rowHeight = std::max(1, (panelsBottom - panelsTop - (kColumnRows - 1) * gap) / kColumnRows);
    // A width of 103 gives two columns of 50, the second starting 53 pixels in.
    const int column = (width - gap) / 2;
    const CommandPlace& place = c->second;
    w->setGeometry(left + place.column * (column + gap), box.top() + panelsTop + place.row * (rowHeight + gap),
                   place.wide ? width : column, rowHeight);
  }
}

void GameScreenLayout::LoadCourtPictures(CourtDrawing drawing) {
  // The zo:: is needed, as the plain name would find this method itself.
  const CourtPictureChoice choice = zo::LoadCourtPictures(s_);
  courtLoaded_ = true;
  // Noting the period here is what keeps Refresh from loading again until the next one.
  loadedPeriod_ = s_.game.Period;
  switch (choice.kind) {
    case CourtPictureChoice::Kind::Keep: break;
    case CourtPictureChoice::Kind::File: {
      // The same file unchanged since it was read keeps its picture (a new period asks again).
      const FileStamp stamp = StampOf(choice.file);
      if (choice.file == courtFile_ && stamp == courtStamp_ && !courtImage_.isNull()) break;
      QImageReader reader(QString::fromStdString(choice.file.string()));
      QImage image = reader.read();
      if (!image.isNull()) {
        // The file and its stamp are stored only after a successful read, so a file that could not
        // be read is tried again on the next load.
        courtFile_ = choice.file;
        courtStamp_ = stamp;
        courtImage_ = std::move(image);
        courtStock_ = StockCourt::None;
        // An empty size equals no real label size, so the next ShowCourtPicture is forced to draw.
        courtDrawnAt_ = {};
      } else if (choice.stock != StockCourt::None) {
        // A file that is no picture gives the stock court.
        ShowStockCourt(choice.stock);
      }
      break;
    }
    case CourtPictureChoice::Kind::Stock: ShowStockCourt(choice.stock); break;
  }
  // PrepareCourtPicture only starts the painting of a stock court. The label keeps its old picture
  // until ShowCourtPicture next runs.
  if (drawing == CourtDrawing::Now)
    ShowCourtPicture();
  else
    PrepareCourtPicture();

  const ArenaPicture arena = ShowGameArenaImage(s_);
  const FileStamp arenaStamp = StampOf(arena.file);
  // The flag makes the first call go through even when there is no arena file, which would
  // otherwise look unchanged.
  if (!arenaLoaded_ || arena.file != arenaFile_ || arenaStamp != arenaStamp_) {
    arenaLoaded_ = true;
    arenaFile_ = arena.file;
    arenaStamp_ = arenaStamp;
    QImage picture;
    if (!arena.file.empty()) picture = QImageReader(QString::fromStdString(arena.file.string())).read();
    arena_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  }
  arena_->setVisible(arena.shown && !arena_->pixmap().isNull());
}

// The stock court is painted again only when it is another one (or the size changed).
void GameScreenLayout::ShowStockCourt(StockCourt stock) {
  if (courtFile_.empty() && courtImage_.isNull() && courtStock_ == stock) return;
  // Forgetting the file means that a later choice of the same one reads it again.
  courtFile_.clear();
  courtStamp_ = {};
  courtImage_ = {};
  courtStock_ = stock;
  courtDrawnAt_ = {};
}

// A missing file or a failed query gives the default stamp, not an exception. A change in either
// size or write time makes the stamp differ.
GameScreenLayout::FileStamp GameScreenLayout::StampOf(const std::filesystem::path& file) {
  FileStamp stamp;
  if (file.empty()) return stamp;
  std::error_code ec;
  stamp.size = std::filesystem::file_size(file, ec);
  if (ec) return {};
  stamp.time = std::filesystem::last_write_time(file, ec);
  if (ec) return {};
  stamp.present = true;
  return stamp;
}

void GameScreenLayout::ShowCourtPicture() {
  const QSize size = court_->size();
  // Does nothing when the picture is already drawn at this size, so Apply can call it on every
  // layout. New contents must therefore clear courtDrawnAt_ first.
  if (size == courtDrawnAt_ || size.isEmpty()) return;
  courtDrawnAt_ = size;
  if (courtStock_ != StockCourt::None) {
    // The court painted on a worker for this size is taken (waited for if not done yet).
    QImage image;
    if (prepared_.valid()) {
      // Taking the result empties the future, so it is used once at most. One painted for another
      // court or size is thrown away and the right one is painted here.
      image = prepared_.get();
      if (preparedStock_ != courtStock_ || preparedSize_ != size) image = {};
    }
    if (image.isNull()) image = StockCourtImage(courtStock_, size);
    court_->setPixmap(QPixmap::fromImage(std::move(image)));
  }
  else if (!courtImage_.isNull())
    court_->setPixmap(QPixmap::fromImage(courtImage_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Painting on a QImage without text is safe off the GUI thread; the pixmap is made on it.
void GameScreenLayout::PrepareCourtPicture() {
  const QSize size = court_->size();
  if (courtStock_ == StockCourt::None || size.isEmpty() || size == courtDrawnAt_) return;
  // An earlier painting is waited for, so two never run at once, and its result is then replaced.
  if (prepared_.valid()) prepared_.wait();
  preparedStock_ = courtStock_;
  preparedSize_ = size;
  // The worker gets copies of the court and the size, so it reads no members that the GUI thread
  // may change meanwhile.
  prepared_ = std::async(std::launch::async, [stock = courtStock_, size] { return StockCourtImage(stock, size); });
}

void GameScreenLayout::Refresh() {
  if (!courtLoaded_ || s_.game.Period != loadedPeriod_) LoadCourtPictures();
  // The coach of the prompted side at a dead ball.
  if (!DeadBallPicturesShown(s_.game.GameState)) {
    coach_->hide();
    return;
  }
  const std::filesystem::path file = CheckPhotoFiles(s_);
  // The photo is read again only when its path changes. An empty path or an unreadable file clears
  // the pixmap, which hides the label below.
  if (file != coachFile_) {
    coachFile_ = file;
    QImage picture;
    if (!file.empty()) picture = QImageReader(QString::fromStdString(file.string())).read();
    coach_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  }
  coach_->setVisible(!coach_->pixmap().isNull());
}

}  // namespace zo::ui
