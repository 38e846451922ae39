// The program folder's background texture behind every window that takes it: a user who puts
// "BasketballTexture.jpg" beside the program sees it in all of them. Each window is built with a
// texture of a colour no window otherwise shows, and its picture must show that colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EveryWindow.h"
#include "data/Paths.h"

namespace zo::test {
namespace {

const QColor kTexture(23, 187, 171);

void WriteTexture() {
  std::filesystem::create_directories(ProgramFolder());
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(kTexture);
  ASSERT_TRUE(picture.save(QString::fromStdString((ProgramFolder() / "BasketballTexture.jpg").string()), "JPG"));
}

// The pixels of `w` as shown that are of the texture's colour.
int TexturePixels(QWidget* w) {
  const QImage shown = w->grab().toImage();
  int n = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      if (std::abs(c.red() - kTexture.red()) + std::abs(c.green() - kTexture.green()) +
              std::abs(c.blue() - kTexture.blue()) <
          24)
        ++n;
    }
  return n;
}

TEST(WindowTexture, EveryWindowThatTakesTheProgramFoldersTextureShowsIt) {
  WriteTexture();
  Windows w;
  for (const WindowFactory& t : TexturedWindows()) {
    SCOPED_TRACE(t.window);
    QPointer<QWidget> window = t.build(w);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->objectName().toStdString(), t.window);
    window->show();
    QApplication::processEvents();
    QWidget* surface = t.surface ? window->findChild<QWidget*>(QString::fromLatin1(t.surface)) : window.data();
    ASSERT_NE(surface, nullptr);
    EXPECT_GT(TexturePixels(surface), 100) << "the texture is not behind " << t.window;
    // Styles shade tabs and frames from the window's colour: a picture's brush alone has black.
    EXPECT_NE(surface->palette().color(QPalette::Window), QColor(Qt::black)) << t.window;
    if (window) {
      w.desktop.Answer(true);
      window->close();
      delete window;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace zo::test
