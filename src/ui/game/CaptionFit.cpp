#include "ui/game/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

namespace zo::ui {

namespace {

CaptionRoom ButtonRoom(const QAbstractButton* b) {
  const QFontMetrics fm = b->fontMetrics();
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  opt.fontMetrics = fm;
  CaptionRoom r;
  r.need = fm.horizontalAdvance(QString(b->text()).remove('&'));
  r.lineNeed = b->text().isEmpty() ? 0 : fm.height();
  if (qobject_cast<const QCheckBox*>(b) != nullptr || qobject_cast<const QRadioButton*>(b) != nullptr) {
    const QRect contents = b->style()->subElementRect(
        qobject_cast<const QCheckBox*>(b) != nullptr ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt,
        b);
    r.room = contents.width();
    r.lineRoom = contents.height();
    return r;
  }
  const auto* push = qobject_cast<const QPushButton*>(b);
  if (push != nullptr && push->menu() != nullptr) opt.features |= QStyleOptionButton::HasMenu;
  const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
  r.room = contents.width();
  // A button with a menu draws its arrow inside the contents, beside the caption.
  if ((opt.features & QStyleOptionButton::HasMenu) != 0) r.room -= b->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, b);
  r.lineRoom = contents.height();
  return r;
}

CaptionRoom LabelRoom(const QLabel* label) {
  CaptionRoom r;
  const QString text = label->text();
  if (text.isEmpty() || label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    return r;  // a picture or formatted text: nothing measured here
  const QFontMetrics fm = label->fontMetrics();
  const QRect contents = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  r.room = contents.width();
  r.lineRoom = contents.height();
  if (label->wordWrap()) {
    r.lineNeed = fm.boundingRect(QRect(0, 0, std::max(1, r.room), 100000), Qt::TextWordWrap, text).height();
    return r;
  }
  const QStringList lines = text.split('\n');
  for (const QString& line : lines) r.need = std::max(r.need, fm.horizontalAdvance(line));
  r.lineNeed = fm.height() * static_cast<int>(lines.size());
  return r;
}

CaptionRoom ComboRoom(const QComboBox* box) {
  const QFontMetrics fm = box->fontMetrics();
  QStyleOptionComboBox opt;
  opt.initFrom(box);
  opt.editable = box->isEditable();
  opt.frame = box->hasFrame();
  const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
  CaptionRoom r;
  for (int i = 0; i < box->count(); ++i) r.need = std::max(r.need, fm.horizontalAdvance(box->itemText(i)));
  r.room = field.width();
  r.lineNeed = fm.height();
  r.lineRoom = field.height();
  return r;
}

CaptionRoom ListRoom(const QListWidget* list, bool allRows) {
  const QFontMetrics fm = list->fontMetrics();
  // The item's text keeps a margin each side (the focus frame's and one more pixel).
  const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  CaptionRoom r;
  for (int row = 0; row < list->count(); ++row) r.need = std::max(r.need, fm.horizontalAdvance(list->item(row)->text()) + margin);
  // Measured on the frame, not the viewport: a hidden list's viewport keeps its old size.
  const QRect inside = list->contentsRect();
  const int rowHeight = list->count() > 0 ? std::max(list->sizeHintForRow(0), fm.height()) : 0;
  const int rowsHeight = list->count() * (rowHeight + 2 * list->spacing());
  const bool scrolls = list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                       (list->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded && rowsHeight > inside.height());
  r.room = inside.width() - (scrolls ? list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0);
  r.lineNeed = allRows ? rowsHeight : rowHeight;
  r.lineRoom = inside.height();
  return r;
}

}  // namespace

CaptionRoom MeasureCaption(const QWidget* control, bool allRows) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(control)) return ButtonRoom(b);
  if (const auto* l = qobject_cast<const QLabel*>(control)) return LabelRoom(l);
  if (const auto* c = qobject_cast<const QComboBox*>(control)) return ComboRoom(c);
  if (const auto* v = qobject_cast<const QListWidget*>(control)) return ListRoom(v, allRows);
  return {};
}

CaptionFitter::CaptionFitter(QWidget* panel, int smallest)
    : QObject(panel), panel_(panel), smallest_(smallest), later_(new QTimer(this)) {
  panel_->installEventFilter(this);
  // A timer object of no length, not posted work (what a zero single shot is): posted work runs
  // first thing in the event loop's next turn, straight after whatever asked for it; a timer
  // waits its turn among the others.
  later_->setSingleShot(true);
  later_->setInterval(0);
  connect(later_, &QTimer::timeout, this, [this] { Fit(); });
}

void CaptionFitter::Add(QWidget* control, bool allRows) {
  controls_.push_back({control, allRows});
  control->installEventFilter(this);
  // A new caption asks the control's parent for a layout.
  if (QWidget* parent = control->parentWidget(); parent != nullptr && parent != panel_) parent->installEventFilter(this);
  Later();
}

QString CaptionFitter::Key() const {
  QString key = QString::number(QFontInfo(panel_->font()).pixelSize());
  for (const Control& c : controls_) {
    const QWidget* w = c.widget;
    if (w == nullptr) continue;
    key += QString("|%1x%2:").arg(w->width()).arg(w->height());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) key += b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w)) key += l->text();
    else if (const auto* box = qobject_cast<const QComboBox*>(w))
      for (int i = 0; i < box->count(); ++i) key += box->itemText(i) + '\n';
    else if (const auto* list = qobject_cast<const QListWidget*>(w))
      for (int row = 0; row < list->count(); ++row) key += list->item(row)->text() + '\n';
  }
  return key;
}

void CaptionFitter::Fit() {
  if (fitting_) return;
  // Nothing to do while the sizes and texts are as they were fitted.
  QString key = Key();
  if (key == fittedFor_) return;
  fitting_ = true;
  // At most the panel's own type: the screen's, which follows the window.
  const int largest = std::max(smallest_, QFontInfo(panel_->font()).pixelSize());
  // Every caption takes the type `pixels`; true when all of them show whole.
  int tried = 0;
  const auto wholeAt = [this, &tried](int pixels) {
    tried = pixels;
    bool whole = true;
    for (const Control& c : controls_) {
      if (c.widget == nullptr) continue;
      QFont f = c.widget->font();
      f.setPixelSize(pixels);
      if (c.widget->font() != f) c.widget->setFont(f);
      whole = whole && MeasureCaption(c.widget, c.allRows).Whole();
    }
    return whole;
  };
  // A smaller type never needs more room, so the largest whole size is found by halving the
  // range (a large window's type is tens of pixels above the smallest, each try a measure of
  // every control).
  int pixels = smallest_;
  if (wholeAt(largest)) {
    pixels = largest;
  } else {
    // The answer is `low` (whole, or the smallest there is) or a size in (low, high].
    int low = smallest_, high = largest - 1;
    while (low < high) {
      const int mid = low + (high - low + 1) / 2;
      if (wholeAt(mid))
        low = mid;
      else
        high = mid - 1;
    }
    pixels = low;
  }
  // The controls keep the type found (the last try may have been another).
  if (tried != pixels) wholeAt(pixels);
  pixels_ = pixels;
  fittedFor_ = std::move(key);
  fitting_ = false;
}

void CaptionFitter::Later() {
  if (!later_->isActive()) later_->start();
}

bool CaptionFitter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (!fitting_) {
    // A caption set on a shown control asks its parent for a new layout.
    if (type == QEvent::Resize || type == QEvent::LayoutRequest) Later();
    else if (watched == panel_ && (type == QEvent::FontChange || type == QEvent::Show)) Later();
  }
  return QObject::eventFilter(watched, event);
}

CaptionFitter* FitPlayBoxCommands(QWidget* screen) {
  static const char* const kNames[] = {
      "ShootCommand",     "DriveCommand",     "PASSCommand",    "ContinueCommand",      "DefenseCommand",
      "BoxCommand",       "FastbreakCommand", "FreeThrowCommand", "ComputerCommand",    "ReplayCommand",
      "TimeoutCommand",   "PbpCommand",       "QuickPassCommand", "BurnCommand",        "Force3Command",
      "HoldBallCommand",  "PauseCommand",     "ZoomCommand",    "CoachCommand",         "LastShotCheck",
      "NoFoulCheck",      "IntentionalMissCheck"};
  auto* fit = new CaptionFitter(screen);
  for (const char* name : kNames)
    if (auto* control = screen->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) fit->Add(control);
  return fit;
}

}  // namespace zo::ui
