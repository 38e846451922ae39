#pragma once
// The announcer's sentences: the foul call, the scorer, the starting lineups, the score at
// the end of a period and the final score with each side's leaders. The builders only compose
// the sentences (into the game's speech texts); the presentation, the game screen and the box
// score speak them through SpeakText. Parts are joined with " , " so the voice pauses and the
// pronunciation table sees whole words.
namespace zo {

struct Session;

// `FoulSpeech`: "foul is on <name> , his 3rd ..." from FoulerSide/FoulerSlot, FoulOrdinalText
// and, in `MessageText`, the team-foul ordinal (or nothing).
void SpeakFoul(Session& s);
// `ScoreSpeech` (unless the shot lines themselves are spoken) and `AssistSpeech`.
void SpeakScore(Session& s);
// `MessageText`: the starting lineups of both sides, short or long by the settings.
void SpeakLineups(Session& s);
// `PeriodEndSpeech` (or, at the end of a decided game, only `MessageText` "final score, ").
void SpeakPeriodEnd(Session& s);
// `FinalScoreSpeech`: the final score and each side's leaders; once per game.
void SpeakFinalScore(Session& s);

}  // namespace zo
