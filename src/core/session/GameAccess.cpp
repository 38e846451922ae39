/*
 * Both lookups draw a variant before seeing whether the table has text, so falling back to the
 * built-in wording doesn't shift later draws.
 */
#include "session/GameAccess.h"

#include "data/PhraseVariant.h"

namespace zo {

std::string NarrationPhrase(Session& s, int phrase, std::string_view builtIn) {
  const int variant = DrawPhraseVariant(s.rng(), Setup(s).PhraseVariety);
  const std::string& text = s.league.Phrases.Phrase(phrase, variant);
  return text.empty() ? std::string(builtIn) : text;
}

std::string_view NarrationPhraseRTrimmed(Session& s, int phrase, std::string_view builtIn) {
  const int variant = DrawPhraseVariant(s.rng(), Setup(s).PhraseVariety);
  const std::string& text = s.league.Phrases.Phrase(phrase, variant);
  // The view borrows its characters, so a temporary passed as `builtIn` must outlive it.
  std::string_view v = text.empty() ? builtIn : std::string_view(text);
  while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
  return v;
}

}  // namespace zo
