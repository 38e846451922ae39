#include "league/DraftSession.h"

#include <memory>
#include <utility>

#include "data/DraftLog.h"
#include "league/DraftEligibility.h"
#include "session/Session.h"

namespace zo {

namespace {

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::uint64_t DrawSeed(RandomSource& rng) {
  const int high = rng.RandomNumber(1 << 24);
  const int low = rng.RandomNumber(1 << 24);
  return static_cast<std::uint64_t>(high - 1) << 24 | static_cast<std::uint64_t>(low - 1);
}

// The session's stream replaced by a pick's own while the pick is made (the team load, the
// assessment and the valuation all draw from the session's), and given back after.
class PickStream {
 public:
  PickStream(Session& s, std::uint64_t seed) : s_(s), own_(std::exchange(s.random, std::make_unique<SeededRandom>(seed))) {}
  ~PickStream() { s_.random = std::move(own_); }
  PickStream(const PickStream&) = delete;
  PickStream& operator=(const PickStream&) = delete;

 private:
  Session& s_;
  std::unique_ptr<RandomSource> own_;
};

}  // namespace

std::uint64_t DraftPickSeed(std::uint64_t draftSeed, int round, int pick) {
  std::uint64_t h = Mix(draftSeed);
  h = Mix(h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(round)));
  return Mix(h ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(pick)));
}

DraftSession::DraftSession(Session& s, CommitOptions options, std::optional<std::uint64_t> seed)
    : s_(s), options_(std::move(options)), given_(seed) {}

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
  const std::optional<std::uint64_t> kept = KeptDraftSeed(s_.league.DraftSettings);
  if (given_) seed_ = given_;
  else if (kept) seed_ = kept;
  else if (!seed_) seed_ = DrawSeed(s_.rng());
  seedKept_ = kept == seed_;
  if (!pool_.loaded) pool_ = LoadAgents(s_);
  clock_ = {};
}

bool DraftSession::SeedToKeep() {
  if (!seed_) seed_ = given_ ? *given_ : DrawSeed(s_.rng());
  if (seedKept_) return false;
  KeepDraftSeed(s_.league.DraftSettings, *seed_);
  return true;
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
    int player = 0;
    SigningResult signing = SigningResult::NoPlayer;
    const bool keepSeed = SeedToKeep();
    {
      const PickStream stream(s_, DraftPickSeed(*seed_, clock_.round, clock_.pick));
      player = ComputerSuggestPlayer(s_, pool_, clock_.team);
      if (player == 0) return DraftStop::FreeAgentsDepleted;
      signing = PutPlayerOnTeam(s_, pool_, {clock_.team, player, clock_.round, clock_.pick, keepSeed}, options_);
    }
    // A full team's pick counts as made, so the draft moves on.
    if (signing == SigningResult::TeamFull) RecordDraftPick(s_, clock_.round, clock_.pick, player, options_, keepSeed);
    seedKept_ = seedKept_ || (keepSeed && (signing == SigningResult::Signed || signing == SigningResult::TeamFull));
    if (observer) observer->PickMade(clock_, player, signing == SigningResult::Signed);
  }
}

std::string DraftSession::Draft(int team, int player, DraftObserver* observer, DraftStop* stop) {
  League& league = s_.league;
  const bool roundByRound = league.DraftSettings.DraftOption == 2;
  if (roundByRound) {
    clock_ = PickOnTheClock(league);
    if (clock_.found()) team = clock_.team;
  }
  if (team == 0) return kNoDraftTeamMessage;
  if (player == 0) return kNoDraftPlayerMessage;
  if (roundByRound && !clock_.found()) {
    // No pick on the clock: the team chosen signs the player all the same, as no pick of the
    // draft, and the user is told how to set up a round-by-round draft.
    const SigningResult result = PutPlayerOnTeam(s_, pool_, DraftSigning{.team = team, .player = player, .logged = false}, options_);
    return result == SigningResult::Signed ? kNoRoundsMessage : SigningMessage(result);
  }
  const bool keepSeed = roundByRound && SeedToKeep();
  const DraftSigning signing =
      roundByRound ? DraftSigning{team, player, clock_.round, clock_.pick, keepSeed} : DraftSigning{team, player};
  const SigningResult result = PutPlayerOnTeam(s_, pool_, signing, options_);
  const bool fullTeamPick = roundByRound && result == SigningResult::TeamFull;
  if (result != SigningResult::Signed && !fullTeamPick) return SigningMessage(result);
  if (!roundByRound) return "";
  // A full team's pick counts as made with the player left a free agent, as the computer's
  // does, so the pick does not stay on the clock for ever.
  if (fullTeamPick) RecordDraftPick(s_, clock_.round, clock_.pick, player, options_, keepSeed);
  seedKept_ = seedKept_ || keepSeed;
  const DraftStop next = Continue(observer);
  if (stop) *stop = next;
  return fullTeamPick ? SigningMessage(result) : DraftStopMessage(next);
}

}  // namespace zo
