#include "league/DraftSession.h"

#include "data/DraftLog.h"
#include "league/DraftEligibility.h"
#include "session/Session.h"

namespace zo {

const char* DraftStopMessage(DraftStop stop) {
  switch (stop) {
    case DraftStop::Complete: return kDraftCompleteMessage;
    case DraftStop::FreeAgentsDepleted: return kFreeAgentsDepletedMessage;
    case DraftStop::HumanOnTheClock:
    case DraftStop::Stopped: break;
  }
  return "";
}

void DraftSession::Activate() {
  LoadDraftLog(s_.league);
  NormaliseDraftOptions(s_.league);
  if (!pool_.loaded) pool_ = LoadAgents(s_);
  clock_ = {};
}

void DraftSession::Exit() {
  SaveDraftLog(s_.league);
  pool_ = {};
}

DraftStop DraftSession::Continue(DraftObserver* observer) {
  League& league = s_.league;
  for (;;) {
    clock_ = PickOnTheClock(league);
    if (!clock_.found()) return DraftStop::Complete;
    if (observer) observer->Scanning(clock_.round);
    if (!ComputerGeneralManager(league, clock_.team)) return DraftStop::HumanOnTheClock;
    if (observer && observer->StopRequested()) return DraftStop::Stopped;
    const int player = ComputerSuggestPlayer(s_, pool_, clock_.team);
    if (player == 0) return DraftStop::FreeAgentsDepleted;
    const SigningResult signing = PutPlayerOnTeam(s_, pool_, {clock_.team, player, clock_.round, clock_.pick}, options_);
    // A full team's pick counts as made, so the draft moves on.
    if (signing == SigningResult::TeamFull) RecordDraftPick(s_, clock_.round, clock_.pick, player, options_);
    if (observer) observer->PickMade(clock_, player, signing == SigningResult::Signed);
  }
}

std::string DraftSession::Draft(int team, int player, DraftObserver* observer, DraftStop* stop) {
  League& league = s_.league;
  const bool roundByRound = league.DraftSettings.DraftOption == 2;
  if (roundByRound) {
    clock_ = PickOnTheClock(league);
    if (!clock_.found()) return kNoRoundsMessage;
    team = clock_.team;
  }
  if (team == 0) return kNoDraftTeamMessage;
  if (player == 0) return kNoDraftPlayerMessage;
  const DraftSigning signing = roundByRound ? DraftSigning{team, player, clock_.round, clock_.pick} : DraftSigning{team, player};
  const SigningResult result = PutPlayerOnTeam(s_, pool_, signing, options_);
  const bool fullTeamPick = roundByRound && result == SigningResult::TeamFull;
  if (result != SigningResult::Signed && !fullTeamPick) return SigningMessage(result);
  if (!roundByRound) return "";
  // A full team's pick counts as made with the player left a free agent, as the computer's
  // does, so the pick does not stay on the clock for ever.
  if (fullTeamPick) RecordDraftPick(s_, clock_.round, clock_.pick, player, options_);
  const DraftStop next = Continue(observer);
  if (stop) *stop = next;
  return fullTeamPick ? SigningMessage(result) : DraftStopMessage(next);
}

}  // namespace zo
