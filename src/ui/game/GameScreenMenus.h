#pragma once
// The game window's menu bar: the Options menu (court size, animation, player icons and their
// size, photo options, rules, setup), the Reports menu ("Play-By-Play") and the Help menu (the
// strategy guide). The handlers are core's (game/GameScreenMenus.h); this only builds the menus,
// forwards the clicks and sets the marks at each redraw.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "ui/app/WindowDeclarations.h"

class QMenuBar;

namespace zo {
struct MenuOutcome;
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class StatReportWindow;

// The window's menu bar (object name "GameMenuBar"), made the first time it is asked for.
QMenuBar* GameMenuBar(QWidget* screen);
// The menu of the bar with this object name ("OptionsMenu", "ReportsMenu", "HelpMenu"), made
// with `title` the first time, so that every part of the window adds its items to one menu.
QMenu* FindOrCreateGameMenu(QWidget* screen, const char* objectName, const QString& title);

class GameScreenMenus : public QObject {
 public:
  struct Hooks {
    std::function<bool()> busy;      // the engine runs: clicks are ignored
    std::function<void()> relayout;  // reload the court pictures and lay the window out
    std::function<void()> redraw;    // the whole window
  };
  GameScreenMenus(QWidget* screen, Session& s, Desktop& desktop, Hooks hooks);
  ~GameScreenMenus() override;

  // The check marks, captions and enabled items for the settings (at every redraw).
  void ShowMarks();
  // Where reports show (a report window of the screen's own until one is given).
  void SetReports(ReportPresenter* reports) { reports_ = reports; }

  QAction* FullHalfCourt() const { return fullHalfCourt_; }
  QAction* ShotVideo() const { return shotVideo_; }
  QAction* FullCourtIcon(int i) const { return fullCourtIcons_[static_cast<std::size_t>(i)]; }
  QAction* ChalkboardIcon(int i) const { return chalkboardIcons_[static_cast<std::size_t>(i)]; }
  QAction* IconSize(int i) const { return iconSizes_[static_cast<std::size_t>(i)]; }
  QAction* UniformInsteadOfPhoto() const { return uniform_; }
  QAction* GenericPhoto() const { return genericPhoto_; }
  QAction* Rules() const { return rules_; }
  QAction* Setup() const { return setup_; }
  QAction* PlayByPlay() const { return playByPlay_; }
  QAction* StrategyGuide() const { return strategyGuide_; }
  QAction* Manual() const { return manual_; }
  QAction* Translations() const { return translations_; }

 private:
  QAction* Item(QMenu* menu, const char* name, const QString& caption, std::function<MenuOutcome()> click,
                bool checkable = false);
  void Apply(const MenuOutcome& out);
  ReportPresenter& Reports();

  QWidget* screen_;
  Session& s_;
  Desktop& desktop_;
  Hooks hooks_;
  ReportPresenter* reports_ = nullptr;
  StatReportWindow* reportWindow_ = nullptr;
  QAction* fullHalfCourt_ = nullptr;
  QAction* shotVideo_ = nullptr;
  QMenu* fullCourtIconsMenu_ = nullptr;
  QMenu* chalkboardIconsMenu_ = nullptr;
  std::array<QAction*, 5> fullCourtIcons_{}, chalkboardIcons_{}, iconSizes_{};
  QAction* uniform_ = nullptr;
  QAction* genericPhoto_ = nullptr;
  QAction* rules_ = nullptr;
  QAction* setup_ = nullptr;
  QAction* playByPlay_ = nullptr;
  QAction* strategyGuide_ = nullptr;
  QAction* manual_ = nullptr;
  QAction* translations_ = nullptr;
};

}  // namespace zo::ui
