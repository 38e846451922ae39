#include "ui/app/ScreenRoom.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace zo::ui {
namespace {

// A designed size larger than the screen is held to it, frame included; a window never gets
// less than its layout needs, and a smaller design is kept as it is.
TEST(ScreenRoom, TheDesignedSizeIsHeldToTheScreenButNotBelowTheMinimum) {
  QWidget w;
  const QSize room = w.screen()->availableGeometry().size() - kWindowFrameRoom;
  EXPECT_EQ(SizeOnScreen(w, room + QSize(300, 200)), room);
  EXPECT_EQ(SizeOnScreen(w, QSize(200, 100)), QSize(200, 100));
  EXPECT_EQ(SizeOnScreen(w, QSize(room.width() + 50, 100)), QSize(room.width(), 100));
  w.setMinimumSize(room + QSize(40, 30));
  EXPECT_EQ(SizeOnScreen(w, room + QSize(300, 200)), room + QSize(40, 30));
}

}  // namespace
}  // namespace zo::ui
