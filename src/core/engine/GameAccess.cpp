/*
 * Picks a variant with the session's random stream, then falls back to `builtIn` when the league's
 * phrase is empty.
 */
#include "engine/GameAccess.h"

namespace zo {

std::string NarrationPhrase(Session& s, int phrase, std::string_view builtIn) {
  const int variant = ChoosePhraseVariant(s.rng(), Setup(s).PhraseVariety);
  const std::string& text = s.league.Phrases.Phrase(phrase, variant);
  return text.empty() ? std::string(builtIn) : text;
}

}  // namespace zo
