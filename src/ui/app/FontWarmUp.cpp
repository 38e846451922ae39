#include "ui/app/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMetaObject>

#include "ui/game/GameBoxPanels.h"

namespace zo::ui {

namespace {

void LookUp(const std::vector<QFont>& fonts) {
  for (const QFont& f : fonts) {
    const QFontMetrics metrics(f);
    metrics.height();
    // The digits and capitals the box lines are measured with.
    metrics.horizontalAdvance(QStringLiteral("M0123456789"));
  }
}

}  // namespace

FontWarmUp::FontWarmUp(std::function<std::vector<QFont>()> fonts, QObject* parent)
    : QObject(parent), fonts_(std::move(fonts)) {
  // Made here: a theme may work its fonts out on first use, on the GUI thread only.
  worker_ = std::thread([this, fonts = fonts_()] {
    QFontDatabase::families();
    LookUp(fonts);
    QMetaObject::invokeMethod(this, &FontWarmUp::OnGuiThread, Qt::QueuedConnection);
  });
}

FontWarmUp::~FontWarmUp() {
  if (worker_.joinable()) worker_.join();
}

void FontWarmUp::OnGuiThread() {
  LookUp(fonts_());
  done_ = true;
  emit done();
}

std::vector<QFont> GameScreenFonts() { return {GameBoxPanel::PanelFont()}; }

}  // namespace zo::ui
