#include "ui/reports/GraphicBoxScoreView.h"

#include <QFont>
#include <QFrame>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <map>

#include "data/NumText.h"
#include "data/SettingsRecord.h"
#include "game/films/BoxScoreFilm.h"
#include "reports/boxscore/BoxScorePages.h"
#include "session/Session.h"

namespace zo::ui {

namespace {

QColor Rgb(std::uint32_t c) { return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
const char* const kPositions[6] = {"", "PG", "SG", "SF", "PF", "C"};

// A picture file, or a null image when it does not load (a metafile among them).
QImage LoadPicture(const std::filesystem::path& path) {
  if (path.empty()) return {};
  QImageReader reader(QString::fromStdString(path.string()));
  return reader.read();
}

}  // namespace

// The drawing surface: paints the page's cells and pictures at the view's scale.
class BoxCanvas : public QWidget {
 public:
  explicit BoxCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("BoxPicture");
    setAutoFillBackground(false);
  }
  void SetPage(const BoxScorePage* page) {
    page_ = page;
    images_.clear();
    if (!page) return;
    for (int k = 1; k <= kBoxPictureCount; ++k)
      if (page->Pictures[k].Visible) images_[k] = LoadPicture(page->Pictures[k].PhotoPath);
    arena_ = page->Arena.Visible ? LoadPicture(page->Arena.Path) : QImage();
    update();
  }
  double Scale() const { return page_ && page_->SurfaceWidth > 0 ? width() / page_->SurfaceWidth : 1.0 / 15; }
  void SetTop(double twips) {
    top_ = twips;
    update();
  }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && page_) {
      auto* help = static_cast<QHelpEvent*>(e);
      const double k = Scale();
      const QPointF at(help->pos().x() / k, help->pos().y() / k + top_);
      for (const BoxCell& c : page_->Cells)
        if (!c.ToolTip.empty() && QRectF(c.Left, c.Top, c.Width, c.Height).contains(at)) {
          QToolTip::showText(help->globalPos(), Q(c.ToolTip), this);
          return true;
        }
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    return QWidget::event(e);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Rgb(kBoxCanvasColor));
    if (!page_) return;
    const double k = Scale();
    p.scale(k, k);
    p.translate(0, -top_);
    QFont font = p.font();
    font.setFamily(QStringLiteral("Arial"));
    // Points to twips: the painter's units are twips.
    font.setPixelSize(std::max(1, static_cast<int>(page_->FontPoints * 20 + 0.5)));
    QFont bold = font;
    bold.setBold(true);
    for (const BoxCell& c : page_->Cells) {
      const QRectF r(c.Left, c.Top, c.Width, c.Height);
      p.fillRect(r, Rgb(c.BackColor));
      if (c.Border) {
        p.setPen(Qt::black);
        p.drawRect(r);
      }
      p.setFont(c.Bold ? bold : font);
      p.setPen(Rgb(c.ForeColor));
      const Qt::Alignment a = c.Align == BoxAlign::Left    ? Qt::AlignLeft
                              : c.Align == BoxAlign::Right ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
      if (c.Wrap) {
        // Broken at blanks, the rows past the cell's own do not show.
        p.save();
        p.setClipRect(r);
        p.drawText(r, static_cast<int>(a | Qt::AlignTop | Qt::TextWordWrap), Q(c.Text));
        p.restore();
      } else {
        p.drawText(r, static_cast<int>(a | Qt::AlignVCenter), Q(c.Text));
      }
    }
    for (int n = 1; n <= kBoxPictureCount; ++n) {
      const BoxPicture& pic = page_->Pictures[n];
      if (!pic.Visible) continue;
      const QRectF photo(pic.Left, pic.Top, pic.Width, pic.Height);
      const QImage& image = images_[n];
      if (!image.isNull()) {
        p.drawImage(photo, image);
      } else if (pic.StockPosition >= 1 && pic.StockPosition <= 5) {
        // The stock picture of the position: a figure and the position's letters.
        p.fillRect(photo, QColor(200, 200, 205));
        p.setBrush(QColor(120, 120, 130));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(pic.Left + pic.Width * 0.3, pic.Top + pic.Height * 0.12, pic.Width * 0.4, pic.Width * 0.4));
        p.drawRoundedRect(QRectF(pic.Left + pic.Width * 0.15, pic.Top + pic.Height * 0.5, pic.Width * 0.7, pic.Height * 0.5), 80, 80);
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::white);
        p.setFont(bold);
        p.drawText(photo.adjusted(0, 0, 0, -40), static_cast<int>(Qt::AlignHCenter | Qt::AlignBottom), kPositions[pic.StockPosition]);
      }
      QPen frame(Rgb(pic.FrameColor));
      frame.setWidthF(30);
      p.setPen(frame);
      p.drawRect(photo);
      const QRectF caption(pic.Left, pic.CaptionTop, pic.Width, pic.CaptionHeight);
      p.fillRect(caption, Rgb(pic.CaptionBack));
      p.setPen(Rgb(pic.CaptionFore));
      QFont small = font;
      small.setPixelSize(std::max(1, static_cast<int>(page_->FontPoints * 16)));
      p.setFont(small);
      p.drawText(caption, static_cast<int>(Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap), Q(pic.Caption));
    }
    if (page_->Arena.Visible && !arena_.isNull())
      p.drawImage(QRectF(page_->Arena.Left, page_->Arena.Top, page_->Arena.Width, page_->Arena.Height), arena_);
    if (page_->Logo.Visible) {
      const QRectF logo(page_->Logo.Left, page_->Logo.Top, page_->Logo.Width, page_->Logo.Height);
      p.fillRect(logo, QColor(0, 0, 0));
      p.setPen(QColor(255, 224, 192));
      p.setFont(bold);
      p.drawText(logo, Qt::AlignCenter, QStringLiteral("Zandor! PC Basketball"));
    }
  }

 private:
  const BoxScorePage* page_ = nullptr;
  std::map<int, QImage> images_;
  QImage arena_;
  double top_ = 0;
};

GraphicBoxScoreView::GraphicBoxScoreView(Session& session, std::function<void()> saveSettings, QWidget* parent)
    : QWidget(parent), s_(session), saveSettings_(std::move(saveSettings)) {
  setObjectName("GraphicBoxScore");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  header_ = new QWidget(this);
  header_->setObjectName("HeaderShape");
  header_->setAutoFillBackground(true);
  QPalette band = header_->palette();
  band.setColor(QPalette::Window, QColor(0, 0, 64));
  header_->setPalette(band);
  header_->setFixedHeight(130);
  auto* headerLayout = new QVBoxLayout(header_);
  headline_ = new QLabel(header_);
  headline_->setObjectName("HeadlineLabel");
  headline_->setAlignment(Qt::AlignCenter);
  headline_->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  headerLayout->addWidget(headline_);
  grid_ = new QTableWidget(header_);
  grid_->setObjectName("ScoreGrid");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);
  grid_->setFocusPolicy(Qt::NoFocus);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setStyleSheet(QStringLiteral("QTableWidget { background: black; color: white; gridline-color: #404040; }"));
  headerLayout->addWidget(grid_, 0, Qt::AlignHCenter);
  layout->addWidget(header_);

  // The film page's search box, at the corner of the header band; each change redraws the
  // page and leaves the typing where it was.
  searchFrame_ = new QFrame(header_);
  searchFrame_->setObjectName("SearchFrame");
  searchFrame_->setFrameShape(QFrame::StyledPanel);
  auto* searchLayout = new QHBoxLayout(searchFrame_);
  searchLayout->setContentsMargins(4, 4, 4, 4);
  auto* searchCaption = new QLabel(QStringLiteral("Search:"), searchFrame_);
  searchCaption->setStyleSheet(QStringLiteral("color: white;"));
  searchLayout->addWidget(searchCaption);
  searchText_ = new QLineEdit(searchFrame_);
  searchText_->setObjectName("SearchText");
  searchText_->setMinimumWidth(160);
  searchLayout->addWidget(searchText_);
  searchFrame_->move(5, 5);
  searchFrame_->adjustSize();
  searchFrame_->hide();
  connect(searchText_, &QLineEdit::textChanged, this, [this](const QString& text) {
    source_.FilmSearchText = text.toStdString();
    Redraw();
    searchText_->setFocus();
  });

  auto* middle = new QHBoxLayout;
  canvas_ = new BoxCanvas(this);
  canvas_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  middle->addWidget(canvas_, 1);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setObjectName("VScroll1");
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { canvas_->SetTop(v * double(kBoxScrollStep)); });
  middle->addWidget(scroll_);
  layout->addLayout(middle, 1);

  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  for (int k = 1; k <= kBoxPageCount; ++k) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("BoxButton%1").arg(k));
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, [this, k] { ChoosePage(k); });
    buttons_[static_cast<std::size_t>(k)] = b;
    row->addWidget(b);
  }
  layout->addLayout(row);
}

QWidget* GraphicBoxScoreView::Canvas() const { return canvas_; }

BoxScoreGeometry GraphicBoxScoreView::Geometry() const {
  // Laid out at the design width and painted scaled; the heights in the same twips.
  BoxScoreGeometry g;
  const double perPixel = canvas_->width() > 0 ? 14678.0 / canvas_->width() : 15.0;
  g.HeaderWidth = 14678;
  g.WindowWidth = 17910;
  g.ScrollBarWidth = scroll_->sizeHint().width() * perPixel;
  g.HeaderHeight = header_->height() * perPixel;
  g.ButtonHeight = buttons_[1]->sizeHint().height() * perPixel;
  // The window height whose viewport is the canvas.
  g.WindowHeight = canvas_->height() * perPixel - 50 + g.HeaderHeight + 110 + g.ButtonHeight;
  g.LogoWidth = 2600;
  g.LineScoreHeight = 0.7 * g.HeaderHeight;
  return g;
}

void GraphicBoxScoreView::ShowBox(const std::vector<std::string>& lines) {
  source_ = BoxScoreSourceFromSession(s_, lines);
  frame_ = SetupBoxScore2014(source_, s_.settings.SettingsRecord, Geometry());
  if (frame_.SettingsChanged && saveSettings_) saveSettings_();
  headline_->setText(lines.empty() ? QString() : Q(Trim(lines[0])));
  FillLineScore();
  MarkButtons();
  shown_ = true;
  Redraw();
}

void GraphicBoxScoreView::FillLineScore() {
  const int columns = static_cast<int>(frame_.LineScore.size());
  grid_->clear();
  grid_->setRowCount(4);
  grid_->setColumnCount(columns);
  const double toPixels = (width() > 0 ? width() : 1000) / 17910.0;
  int total = 0;
  for (int c = 0; c < columns; ++c) {
    const BoxLineScoreColumn& col = frame_.LineScore[static_cast<std::size_t>(c)];
    // Widths by the window, wide enough for their texts on a small one.
    int w = std::max(8, static_cast<int>(col.Width * toPixels));
    for (const std::string& t : col.Texts) w = std::max(w, grid_->fontMetrics().horizontalAdvance(Q(t)) + 8);
    grid_->setColumnWidth(c, w);
    total += w;
    for (int r = 0; r < 4; ++r) {
      auto* item = new QTableWidgetItem(Q(col.Texts[static_cast<std::size_t>(r)]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  const int height = std::max(60, header_->height() - 40);
  const double shares[4] = {0.32, 0.30, 0.30, 0.08};
  for (int r = 0; r < 4; ++r) grid_->setRowHeight(r, static_cast<int>(height * shares[r]));
  grid_->setFixedSize(total + 4, height + 4);
  // Centred again at its new size now, not at the band's next relayout.
  header_->layout()->invalidate();
  header_->layout()->activate();
}

void GraphicBoxScoreView::MarkButtons() {
  for (int k = 1; k <= kBoxPageCount; ++k) {
    const BoxButton& b = frame_.Buttons[static_cast<std::size_t>(k)];
    QPushButton* w = buttons_[static_cast<std::size_t>(k)];
    w->setText(Q(b.Caption));
    w->setStyleSheet(b.Chosen ? QStringLiteral("background: black; color: rgb(0,0,64); font-weight: bold; color: #8080ff;")
                              : QStringLiteral("background: rgb(255,224,192); color: black; font-weight: bold;"));
  }
}

void GraphicBoxScoreView::Redraw() {
  if (!shown_) return;
  // The film is read again for every drawing of its page (it grows while a game is played).
  if (frame_.PageCaption == "Game Film") source_.Film = LoadBoxScoreFilm(s_);
  page_ = DisplayBoxScore2014(source_, s_.settings.SettingsRecord, Geometry(), frame_);
  canvas_->SetPage(&page_);
  searchFrame_->setVisible(page_.SearchFrameShown);
  if (page_.SearchFrameShown) searchFrame_->raise();
  scroll_->setRange(0, page_.ScrollMaximum);
  scroll_->setValue(0);
  canvas_->SetTop(0);
  SpeakBoxFinalScore(s_);
}

void GraphicBoxScoreView::ChoosePage(int k) {
  if (k < 1 || k > kBoxPageCount || k == frame_.ChosenButton) return;
  for (int b = 1; b <= kBoxPageCount; ++b) frame_.Buttons[static_cast<std::size_t>(b)].Chosen = b == k;
  frame_.ChosenButton = k;
  frame_.PageCaption = frame_.Buttons[static_cast<std::size_t>(k)].Caption;
  s_.settings.SettingsRecord.BoxScoreView = static_cast<std::uint8_t>(k);
  if (saveSettings_) saveSettings_();
  MarkButtons();
  Redraw();
}

void GraphicBoxScoreView::ChooseFontSize(int size) {
  s_.settings.SettingsRecord.BoxScoreFontSize = static_cast<std::uint8_t>(std::clamp(size, 0, 2));
  if (saveSettings_) saveSettings_();
  Redraw();
}

void GraphicBoxScoreView::wheelEvent(QWheelEvent* event) {
  const int notches = event->angleDelta().y() / 120;
  if (notches != 0) scroll_->setValue(scroll_->value() - notches);
  event->accept();
}

void GraphicBoxScoreView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!shown_) return;
  // The viewport and the line score follow the window's size; the chosen page stays.
  frame_ = SetupBoxScore2014(source_, s_.settings.SettingsRecord, Geometry());
  FillLineScore();
  MarkButtons();
  Redraw();
}

}  // namespace zo::ui
