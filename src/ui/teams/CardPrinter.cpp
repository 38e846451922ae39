#include "ui/teams/CardPrinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include "data/NumText.h"
#include "data/Paths.h"

namespace zo::ui {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QFont CardQFont(const CardFont& font) {
  QFont f(Q(font.name));
  f.setPixelSize(static_cast<int>(CInt(font.size * 20)));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(false);
  return f;
}

double DeviceTextMetrics::Width(std::string_view text, const CardFont& font) const {
  return QFontMetricsF(CardQFont(font), device_).horizontalAdvance(Q(text));
}

double DeviceTextMetrics::Height(std::string_view, const CardFont& font) const {
  return QFontMetricsF(CardQFont(font), device_).height();
}

QImage CardBasketball() {
  QImage image;
  for (const fs::path& folder : {ProgramFolder(), ResourceFolder() / "program"})
    if (image.load(QString::fromStdString(ResolveInFolder(folder, "CardBasketball.png").string()))) break;
  return image;
}

CardPrintOutcome PrintCards(QPagedPaintDevice& device, const CardJob& job) {
  CardPrintOutcome outcome;
  if (job.team == nullptr) return outcome;
  device.setPageOrientation(job.layout == CardLayout::Business ? QPageLayout::Landscape : QPageLayout::Portrait);
  const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
  const DeviceTextMetrics metrics(&device);
  const std::vector<CardSheet> sheets = CardSheets(job.players, *job.team, job.layout, job.statLine, area.width() * 20,
                                                   area.height() * 20, metrics, job.positions);
  if (sheets.empty()) return outcome;

  QPainter painter;
  if (!painter.begin(&device)) return outcome;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(device.logicalDpiX() / 1440.0, device.logicalDpiY() / 1440.0);
  painter.setPen(Qt::black);
  for (std::size_t k = 0; k < sheets.size(); ++k) {
    if (k > 0 && !device.newPage()) {
      painter.end();
      return outcome;
    }
    for (const CardStep& step : sheets[k].steps) {
      if (step.kind == CardStep::Kind::Text) {
        const QFont font = CardQFont(step.font);
        painter.setFont(font);
        painter.drawText(QPointF(step.x, step.y + QFontMetricsF(font, &device).ascent()), Q(step.text));
        continue;
      }
      const QRectF box(step.x, step.y, step.width, step.height);
      if (step.picture == CardImage::Basketball) {
        if (!job.basketball.isNull()) painter.drawImage(box, job.basketball);
        continue;
      }
      const fs::path photo = CardPhotoPath(job.photoFolder, step.photoFile);
      QImage picture;
      if (!photo.empty() && picture.load(QString::fromStdString(photo.string())) && !picture.isNull())
        painter.drawImage(box, picture);
    }
    ++outcome.pages;
  }
  outcome.ok = painter.end();
  return outcome;
}

}  // namespace zo::ui
