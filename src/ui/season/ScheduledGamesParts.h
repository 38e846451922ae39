#pragma once
// The scheduled-games window's shared parts for its files: the helpers its panels and the run
// use, and the observers that hand the worker's reports to the window's thread. Only the
// window's and its panels' files include it.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <QFontMetrics>
#include <QScrollBar>
#include <QScreen>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "ui/app/Desktop.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/game/GameScreen.h"
#include "ui/game/StyleSheet.h"
#include "ui/teams/RosterWindow.h"
#include "app/GameLaunch.h"
#include "app/ProgramStartUp.h"
#include "session/Session.h"
#include "data/LeaderBoards.h"
#include "game/setup/GameSetup.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "rosters/TeamTableLoad.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "reports/ReportOutput.h"
#include "season/BoxScore.h"
#include "season/KeyPlay.h"
#include "data/Schedule.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "ui/season/ScheduledGamesWindow.h"

namespace zo::ui {

namespace scheduled_games {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colours are stored with red in the low byte.
inline QColor Colour(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

inline QString ColourCss(int bgr) { return Colour(bgr).name(); }

inline constexpr const char* kTitle = "Zandor! PC Basketball Scheduled Games";

// The season year the calendar shows for a month: the league's season year, one more from
// January to June.
inline int CalendarYear(const League& league, int month) {
  int year = 0;
  for (int t = kLeagueTeamSlots; t >= 1; --t) {
    const TeamRecord& team = league.TeamTable[size_t(t)];
    if (team.InLeague == 1 && team.SeasonYear > 1900) year = team.SeasonYear;
  }
  if (year == 0) year = QDate::currentDate().year();
  return month >= 1 && month <= 6 ? year + 1 : year;
}

inline const TeamRecord& TeamOrNone(const League& league, int team) {
  static const TeamRecord kNone{};
  return team >= 1 && team <= kLeagueTeamSlots ? league.TeamTable[size_t(team)] : kNone;
}

inline QPixmap LogoPixmap(const std::string& folder, const std::string& stored) {
  const std::string name = Trim(stored);
  if (name.size() < 5 || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return {};
  QString up = Q(name).toUpper();
  if (!(up.endsWith(".BMP") || up.endsWith(".JPG") || up.endsWith("JPEG") || up.endsWith(".GIF"))) return {};
  const QString path = Q((std::filesystem::path(folder) / name).string());
  if (QFileInfo(path).size() <= 10) return {};
  return QPixmap(path);
}

}  // namespace scheduled_games

// ---------------------------------------------------------------------------------------
// The worker's side: what the runner tells, handed to the window's thread.

class ScheduledGamesWindow::Observer : public SeasonObserver {
 public:
  explicit Observer(ScheduledGamesWindow* w) : w_(w) {}

  // Games followed on "Live" are played one at a time, play by play; otherwise a day's games are
  // played together and the window redraws between days.
  bool FollowsGames() const override { return live.load(); }

  void Progress(int done, int selected) override {
    std::unique_lock lock(m_);
    go_ = false;
    QMetaObject::invokeMethod(w_, [w = w_, done, selected] { w->BetweenGames(done, selected); }, Qt::QueuedConnection);
    cv_.wait(lock, [this] { return go_ || stopping_; });
  }

  void PlayShown(const Session& s) override {
    if (!live.load()) return;
    NowPlayingView v = NowPlayingOf(s);
    std::lock_guard lock(m_);
    pending_.push_back(std::move(v));
    if (!flushPosted_) {
      flushPosted_ = true;
      QMetaObject::invokeMethod(w_, [w = w_] { w->FlushLive(); }, Qt::QueuedConnection);
    }
  }

  void KeyPlay(Session& s, const KeyPlayDecision&) override {
    // Stops are made only while the game is followed on "Live", and none after Cancel.
    if (!live.load() || noStops.load()) return;
    std::unique_lock lock(m_);
    if (stopping_) return;
    released_ = false;
    heldSession_ = &s;
    const bool lastPeriodEnd = s.game.Play.PeriodEndedOnPlay == 1 && s.game.Period >= 4 &&
                               s.game.Side(1).GameScores != s.game.Side(2).GameScores;
    QMetaObject::invokeMethod(w_, [w = w_, lastPeriodEnd] { w->HoldStarted(lastPeriodEnd); }, Qt::QueuedConnection);
    cv_.wait(lock, [this] { return released_ || stopping_; });
    heldSession_ = nullptr;
  }

  // ---- the window's thread ----
  void Go() {
    std::lock_guard lock(m_);
    go_ = true;
    cv_.notify_all();
  }
  void Release() {
    std::lock_guard lock(m_);
    released_ = true;
    cv_.notify_all();
  }
  void Stop() {
    std::lock_guard lock(m_);
    stopping_ = true;
    cv_.notify_all();
  }
  void Reset() {
    std::lock_guard lock(m_);
    stopping_ = false;
    noStops = false;
    go_ = released_ = false;
    pending_.clear();
  }
  std::vector<NowPlayingView> TakePending() {
    std::lock_guard lock(m_);
    flushPosted_ = false;
    return std::exchange(pending_, {});
  }
  // The held game's session: the worker waits while the window looks at it.
  Session* HeldSession() {
    std::lock_guard lock(m_);
    return heldSession_;
  }

  std::atomic<bool> live{false};
  std::atomic<bool> noStops{false};

 private:
  ScheduledGamesWindow* w_;
  std::mutex m_;
  std::condition_variable cv_;
  bool go_ = false, released_ = false, stopping_ = false, flushPosted_ = false;
  std::vector<NowPlayingView> pending_;
  Session* heldSession_ = nullptr;
};

// What a bulk run tells, handed to the window's thread: the latest progress is kept and one
// redraw is queued at a time, so a fast run does not flood the event queue.
class ScheduledGamesWindow::BulkObserver : public BulkReplayObserver {
 public:
  explicit BulkObserver(ScheduledGamesWindow* w) : w_(w) {}

  void Progress(int replay, int replays, int done, int selected) override {
    std::lock_guard lock(m_);
    state_ = {replay, replays, done, selected, state_.completed};
    Post();
  }
  void ReplayDone(int completed, int) override {
    std::lock_guard lock(m_);
    state_.completed = completed;
    Post();
  }
  bool CancelRequested() const override { return cancel.load(); }

  struct State {
    int replay = 0, replays = 0, done = 0, selected = 0, completed = 0;
  };
  State Take() {
    std::lock_guard lock(m_);
    posted_ = false;
    return state_;
  }
  void Reset() {
    std::lock_guard lock(m_);
    state_ = {};
    cancel = false;
  }

  std::atomic<bool> cancel{false};

 private:
  void Post() {
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(w_, [w = w_] { w->BulkProgress(); }, Qt::QueuedConnection);
  }

  ScheduledGamesWindow* w_;
  std::mutex m_;
  State state_;
  bool posted_ = false;
};

}  // namespace zo::ui
