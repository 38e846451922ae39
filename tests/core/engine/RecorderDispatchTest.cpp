// The describer of a play's outcome, the waved-off shot, and the cues after the shot.
#include <gtest/gtest.h>

#include "session/GameAccess.h"
#include "engine/RecorderStages.h"
#include "RecorderFixture.h"

using namespace zo;
using namespace zo::test;

TEST(RecorderResultNarration, TheDescriberByResultAndPlayKind) {
  struct Case {
    const char* result;
    const char* kind;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"G", "DRIVE", {"<drive shot>"}},
      {"MF", "FASTBREAK", {"<fastbreak shot>"}},
      {"G", "HOLD BALL", {}},  // no shot narration for another kind
      // A two on a three's play (a kick-out to a man set for no shot of his own): the short form.
      {"G", "THREE", {"Dunmore scores from outside"}},
      {"MF", "THREE", {"Dunmore misses from outside", "but he's fouled by Beckwith  [snd 2]"}},
      {"M3F", "FASTBREAK", {"<three>"}},
      {"FTG", "FREETHROW", {"<free throws>"}},
      {"OB", "DRIVE", {"<deflection>"}},
      {"SHOTCLOCK", "DRIVE", {"<shot clock violation>"}},
      {"NOSHOT", "DRIVE", {"<last shot>"}},  // on the line opened for it
      {"DELAY", "DRIVE", {"<delay>"}},
      {"2XPF", "DRIVE", {"<double foul>"}},
      {"F1", "DRIVE", {"<non-shooting foul>"}},
      {"JUMPBALL", "DRIVE", {}},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = c.result;
    g.PlayKind = c.kind;
    g.Play.BallHandlerName = "Dunmore";
    g.Play.FoulerName = "Beckwith";
    ScriptedRandom& rng = ScriptRandom(*s);
    if (std::string_view(c.kind) == "THREE") rng.N(2, 7);  // no foul before the shot; the short form draws nothing
    NarrateResult(*s);
    rng.ExpectAllUsed();
    EXPECT_EQ(PlayLines(*s), c.lines) << c.result << " " << c.kind;
    // Both stoppages hand a dead ball to the defense, but only the double foul also resets the
    // shot clock. Clocks count tenths: the fixture's 150 is 15 seconds and stays after "DELAY",
    // while "2XPF" gives 240, a full 24 seconds.
    const bool stoppage = std::string_view(c.result) == "DELAY" || std::string_view(c.result) == "2XPF";
    EXPECT_EQ(g.GameState, stoppage ? "DEADBALL-DEFENSE" : "OFFENSE");
    EXPECT_EQ(g.ShotClock, std::string_view(c.result) == "2XPF" ? 240 : 150);
  }
}

TEST(RecorderResultNarration, AFoulBeforeTheShotWavesTheShotOff) {
  struct Case {
    // A 2 tells the shot as good and counts it as a shown attempt; a 1 tells it as off the rim and
    // leaves ShotAttemptShown at 0.
    int rimDraw;
    int waveDraw, callDraw;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {2, 1, 6, {"good  [ev 3]", "the shot is being waved off", "a foul was called on Beckwith"}},
      {1, 4, 4, {"off the rim", "but the shot is being waved off", "Beckwith was called for a foul before the shot"}},
      {2, 8, 2, {"good  [ev 3]", "they are waving the shot off", "Beckwith was called for a foul"}},
  };
  for (const Case& c : cases) {
    auto s = RecorderGame();
    Game& g = s->game;
    g.PlayKind = "THREE";
    g.ResultCode = "F2";
    ScriptedRandom& rng = ScriptRandom(*s);
    // A 1 out of 7 puts the foul before the shot; the test above scripts a 2 to stay clear of this
    // branch.
    rng.N(1, 7);
    // The script must follow the order in which the code draws. The middle case runs 1 of 7, a
    // phrase, 1 of 2, a second phrase that only the miss takes, then 4 of 10 for the wave-off
    // wording and 4 of 10 for the call.
    Phrase(rng, 1).N(c.rimDraw, 2);
    if (c.rimDraw == 1) Phrase(rng, 1);
    rng.N(c.waveDraw, 10).N(c.callDraw, 10);
    NarrateResult(*s);
    EXPECT_EQ(PlayLines(*s), c.lines);
    EXPECT_EQ(g.Play.ShotWavedOff, 1);
    EXPECT_EQ(g.Play.ShotAttemptShown, c.rimDraw == 2 ? 1 : 0);
    EXPECT_EQ(Noted(), (std::vector<std::string>{"three"}));  // not the foul's own describer
    rng.ExpectAllUsed();
  }

  // Not with a quick-foul choice (the draw is still made), nor on a drive (no draw).
  for (const char* kind : {"THREE", "DRIVE"}) {
    auto s = RecorderGame();
    s->game.PlayKind = kind;
    s->game.ResultCode = "F1";
    // Side 1 is the defense here. Its quick-foul choice keeps the shot from being waved off even
    // though the three still draws the 1 of 7 that did so above, so the result falls through to
    // the foul's own describer.
    s->game.Side(1).QuickFoulChoices = 2;
    ScriptedRandom& rng = ScriptRandom(*s);
    if (std::string_view(kind) == "THREE") rng.N(1, 7);
    NarrateResult(*s);
    EXPECT_EQ(PlayLines(*s), std::vector<std::string>{"<non-shooting foul>"});
    EXPECT_EQ(s->game.Play.ShotWavedOff, 0);
    rng.ExpectAllUsed();
  }
}

TEST(RecorderResultNarration, TheDefenseCrowdReactsToAFoulOnlyWithSoundAndOnScreen) {
  struct Case {
    int sound, volume, quick;
    int queued;
  };
  // The first row meets all three conditions and queues one reaction. Each later row breaks a
  // single one: sound off, volume zero, or an instant game.
  const Case cases[] = {{1, 40, 0, 1}, {0, 40, 0, 0}, {1, 0, 0, 0}, {1, 40, 1, 0}};
  for (const Case& c : cases) {
    auto s = RecorderGame();
    s->game.PlayKind = "DRIVE";
    s->game.ResultCode = "F0";
    s->settings.SettingsRecord.SoundEffects = static_cast<std::uint8_t>(c.sound);
    s->settings.SettingsRecord.CrowdReactionVolume = static_cast<std::uint8_t>(c.volume);
    s->game.QuickPlayMode = static_cast<std::int16_t>(c.quick);
    int queued = 0;
    s->services.QueueDefenseCrowdReaction = [&](Session&) { ++queued; };
    ScriptRandom(*s);
    NarrateResult(*s);
    EXPECT_EQ(queued, c.queued);
  }
}

TEST(RecorderPostShotCues, ScoreSentenceCrowdAndTheCalledPassAssist) {
  struct Case {
    const char* result;
    bool assisted;
    int called;
    std::vector<std::string> noted;
    int crowd;
  };
  // The score is spoken for made field goals, with or without a foul, but not for a made free
  // throw, which still brings the crowd. A bare foul brings neither. The assist line needs the
  // called flag as well: "GF" is assisted but not called, so it gets none.
  const Case cases[] = {
      {"G", true, 1, {"SpeakScore", "assist"}, 1},
      {"GF", true, 0, {"SpeakScore"}, 1},
      {"G3", true, 1, {"SpeakScore"}, 1},  // the called-pass line is for twos only
      {"FTM", false, 0, {}, 1},
      {"F1", false, 0, {}, 0},
  };
  for (const Case& c : cases) {
    // Noted() is one static list shared by the tests; RecorderGame clears it, so a case sees just
    // its own calls.
    auto s = RecorderGame();
    Game& g = s->game;
    g.ResultCode = c.result;
    g.Play.AssistedShot = c.assisted;
    g.Play.CalledShotFlag = static_cast<std::int16_t>(c.called);
    s->settings.SettingsRecord.SoundEffects = 1;
    s->settings.SettingsRecord.CrowdReactionVolume = 30;
    int crowd = 0;
    s->services.QueueShotCrowdReaction = [&](Session&) { ++crowd; };
    ScriptRandom(*s).ThenAlways(0.5f);  // no reaction to the call
    GivePostShotCues(*s);
    EXPECT_EQ(Noted(), c.noted) << c.result;
    EXPECT_EQ(crowd, c.crowd) << c.result;
  }
}

// Shown or instant, the same draw: watching a game never changes it.
TEST(RecorderPostShotCues, TheReactionToTheCallIsDrawnShownOrInstant) {
  struct Case {
    const char* result;
    int odds;
    int draw;
  };
  // The odds hang on the result: 1 in 2 for "F1", 1 in 30 for "TO", 1 in 250 for "G". Only a draw
  // of 1 keeps the reaction, so "TO" appears with both a 1 and a 2.
  const Case cases[] = {{"F1", 2, 1},   {"MF", 2, 2},     {"OF", 2, 1},  {"F1-1", 250, 1},
                        {"TO", 30, 1},  {"TO", 30, 2},    {"G", 250, 1}, {"M", 250, 7}};
  for (const int quick : {1, 0})
  for (const Case& c : cases) {
    auto s = RecorderGame();
    s->game.QuickPlayMode = static_cast<std::int16_t>(quick);
    s->game.ResultCode = c.result;
    // The flag starts set, and the draw decides whether it survives: any value but 1 clears it and
    // no line is written.
    s->game.Play.ReactionToCallDue = 1;
    s->settings.SettingsRecord.SoundEffects = 1;
    s->settings.SettingsRecord.CrowdReactionVolume = 30;
    int crowd = 0;
    s->services.QueueShotCrowdReaction = [&](Session&) { ++crowd; };
    ScriptedRandom& rng = ScriptRandom(*s);
    rng.N(c.draw, c.odds);
    GivePostShotCues(*s);
    EXPECT_EQ(s->game.Play.ReactionToCallDue, c.draw == 1 ? 1 : 0) << c.result << " quick " << quick;
    EXPECT_EQ(PlayLines(*s), c.draw == 1 ? std::vector<std::string>{"<reaction>"} : std::vector<std::string>{});
    if (quick == 1) {  // nothing spoken and no crowd in an instant game
      EXPECT_TRUE(Noted().empty());
      EXPECT_EQ(crowd, 0);
    }
    // The same single draw has to be used up in both modes; skipping it in an instant game would
    // shift the draws that follow and change the game.
    rng.ExpectAllUsed();
  }
}
