#pragma once
// The pages of the scheduled-games window's right-hand tabs: the leaders, the live frame of
// the game now playing and the highlights; and the mouse-over box that lies over the tabs.
#include <QObject>
#include <array>
#include <string>
#include <vector>

#include "season/ScheduledGamesModel.h"

class QFont;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QRect;
class QTimer;

namespace zo {
struct TextReport;
}  // namespace zo

namespace zo::ui::scheduled_games {

// "Leaders": the five leaders' pictures over eight top-five grids.
class LeadersTab : public QObject {
 public:
  // Adds the page to `tabs`.
  explicit LeadersTab(QTabWidget* tabs);

  void Show(const LeadersPanel& leaders);

  QTableWidget* Grid(int k) const { return grids_[size_t(k - 1)]; }  // 1..8

 private:
  std::vector<QTableWidget*> grids_;
  std::vector<QLabel*> pictures_;
};

// "Highlights": the league's highlights, the newest at the top.
class HighlightsTab : public QObject {
 public:
  // Adds the page to `tabs`.
  explicit HighlightsTab(QTabWidget* tabs);

  // The report's lines after its title; an empty report empties the list.
  void Show(const TextReport& report);

  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_ = nullptr;
};

// "Live": the scoreboard and the plays of the game followed, with the commands of a key play's
// stop and its countdown; "No Games Selected" until the frame is first shown.
class NowPlayingPanel : public QObject {
  Q_OBJECT
 public:
  // Adds the page to `tabs`; the scoreboard is set in `scoreboardFont`.
  NowPlayingPanel(QTabWidget* tabs, const QFont& scoreboardFont);

  // The frame in place of "No Games Selected".
  void ShowFrame();
  void HideFrame();
  void SetFrameVisible(bool visible);
  bool FrameVisible() const;
  bool FrameHidden() const;
  // A new run: no plays listed, none followed.
  void Clear();
  // The plays shown since the last call: the scoreboard as the last of them left it, their
  // lines added to the list, each play closed by a rule.
  void ShowPlays(const std::vector<NowPlayingView>& plays);
  // The stop's commands are offered while a key play holds the game.
  void OfferStopCommands(bool held);
  // At the end of the last period only Continue, Box and Finish are offered.
  void OfferLastPeriodEndCommands();
  // A stop's countdown, a second a step; when it runs out it tells `CountdownEnded`.
  void StartCountdown(int seconds);
  void StopCountdown();
  // The stops the countdown ended.
  int CountdownReleases() const { return countdownReleases_; }
  // The followed game's plays so far, as the game screen's replay list keeps them.
  const std::vector<std::string>& ReplayLines() const { return followed_.ReplayLines(); }

  QListWidget* PlayList() const { return pbp_; }
  QLabel* CountdownLabel() const { return countdown_; }
  QLabel* ScoreLabel(int side) const { return scoreLabel_[side - 1]; }  // 1 or 2
  QPushButton* ContinueButton() const { return continue_; }
  QPushButton* JoinButton() const { return join_; }

 signals:
  void ContinueClicked();
  void NextClicked();
  void FinishClicked();
  void BoxClicked();
  void JoinClicked();
  void ExitClicked();
  void CountdownEnded();

 private:
  void CountdownTick();

  QWidget* frame_ = nullptr;
  QLabel* notAvailable_ = nullptr;
  QLabel* teamLabel_[2] = {};
  QLabel* scoreLabel_[2] = {};
  QLabel* quarter_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* possession_ = nullptr;
  QListWidget* pbp_ = nullptr;
  QLabel* countdown_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* finish_ = nullptr;
  QPushButton* box_ = nullptr;
  QPushButton* join_ = nullptr;
  QPushButton* exit_ = nullptr;
  QTimer* countdownTimer_ = nullptr;
  int countdownLeft_ = 0;
  bool counting_ = false;
  int countdownReleases_ = 0;
  FollowedGamePlays followed_;
};

// The mouse-over box of a played game's card: both teams with their scores and records, and
// their box lines cut out of the stored box text. It lies over the tabs when shown; X hides it.
class MouseBoxPanel : public QObject {
 public:
  // A child of `parent` (the tabs' own parent), hidden; the teams are set in `teamFont`.
  MouseBoxPanel(QWidget* parent, const QFont& teamFont);

  // Side 0 or 1: "<city> <score>" in the team's colours, the record below.
  void ShowTeam(int side, const QString& caption, int back, int fore, const QString& record);
  // No box lines shown.
  void ClearLines();
  // Each team's header in its colours (`back`, `fore` by side), then its lines while the
  // box's labels last.
  void ShowTables(const std::vector<MouseBoxTable>& tables, const std::array<int, 2>& back, const std::array<int, 2>& fore);
  // Shown at `where`, over the tabs.
  void ShowOver(const QRect& where);
  // A shown box keeps to `where` (after the window's size changed).
  void FollowOver(const QRect& where);
  void Hide();

  QFrame* Box() const { return box_; }
  const std::vector<QLabel*>& Lines() const { return lines_; }

 private:
  QFrame* box_ = nullptr;
  QLabel* team_[2] = {};
  QLabel* record_[2] = {};
  std::vector<QLabel*> lines_;
};

}  // namespace zo::ui::scheduled_games
