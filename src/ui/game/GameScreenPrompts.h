#pragma once
// The game controller's questions as the desktop's message boxes, over the game window.
#include <QString>
#include <string_view>

#include "game/GameScreenController.h"
#include "ui/app/Desktop.h"
#include "ui/game/GameScreen.h"

namespace zo::ui {

class GameScreen::Prompts final : public ScreenPrompts {
 public:
  Prompts(QWidget* owner, Desktop& desktop) : owner_(owner), desktop_(desktop) {}
  void Tell(std::string_view text, std::string_view title, MessageKind kind) override {
    desktop_.Tell(owner_, Q(text), Q(title), Desktop::IconOf(kind));
  }
  bool Ask(std::string_view text, std::string_view title, Icon icon) override {
    return desktop_.Ask(owner_, Q(text), Q(title), DesktopIcon(icon));
  }
  void Beep() override { desktop_.Beep(); }

 private:
  static QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
  static Desktop::Icon DesktopIcon(Icon icon) {
    switch (icon) {
      // A question reports no failure: one the game asks with the stop sign warns.
      case Icon::Critical:
      case Icon::Warning: return Desktop::Icon::Warning;
      case Icon::None: break;
    }
    return Desktop::Icon::Question;
  }

  QWidget* owner_;
  Desktop& desktop_;
};

}  // namespace zo::ui
