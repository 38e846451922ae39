#pragma once
// The roster commands' questions and messages shown through the desktop, over a parent window.
#include <QString>
#include <string>

#include "teams/RosterSession.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

class DesktopRosterPrompt : public RosterPrompt {
 public:
  DesktopRosterPrompt(Desktop& desktop, QWidget* parent) : desktop_(desktop), parent_(parent) {}
  bool Ask(const std::string& text, const std::string& title, bool warns) override {
    return desktop_.Ask(parent_, QString::fromStdString(text), QString::fromStdString(title),
                        warns ? Desktop::Icon::Warning : Desktop::Icon::Question);
  }
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    desktop_.Tell(parent_, QString::fromStdString(text), QString::fromStdString(title), Desktop::IconOf(kind));
  }

 private:
  Desktop& desktop_;
  QWidget* parent_;
};

}  // namespace zo::ui
