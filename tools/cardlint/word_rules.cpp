#include "word_rules.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace cardlint {
namespace {

// Which lists a rule reads: all of them, those played with shots, or those
// the jokers mode draws from (played with jokers, or in either mode).
enum class Lists { All, PlayedWithShots, DrawnWithJokers };

// A rule is broken when the text holds one of `words`, after the `allowed`
// phrases have been taken out of it, unless it holds one of the `unless`
// phrases or a phrase from every group in `needs`. Phrases are separated by
// commas; a word ending in * matches every word that starts with it.
struct WordRule {
  const char* name;
  const char* language;
  Lists lists;
  bool questionsToo;  // a text that ends in a question mark only asks; most rules let it be
  const char* words;
  const char* allowed = "";
  const char* unless = "";
  std::vector<const char*> needs = {};
};

// Phrases that let a touch go ahead only with a yes, and the way out after a no.
constexpr const char* kConsentEn =
    "if they say yes, if she says yes, if he says yes, if they agree, if she agrees, if they want, "
    "if she wants";
constexpr const char* kWayOutEn = "otherwise, if not, if they say no, if she says no";
constexpr const char* kConsentNl =
    "als die wil, als ze wil, als hij wil, als ze willen, als die ja zegt, als ze ja zegt, "
    "als ze ja zeggen, als die het goedvindt, als ze het goedvindt";
constexpr const char* kWayOutNl = "anders, zo niet, zegt die nee, zegt ze nee, wil die niet";

const std::vector<WordRule> kRules = {
    // Nobody outside the room signed up for the game.
    {.name = "asks to contact someone outside the room",
     .language = "en",
     .lists = Lists::All,
     .questionsToo = false,
     .words =
         "send, sends, text, texts, call, calls, phone them, ring them, dm, dms, message your, "
         "message someone, email, tweet, post, posts, upload, sms, whatsapp, facetime, "
         "voice note, profile picture, profile pic",
     .allowed = "call out, calls out, phone call, would call",
     .unless = "ever"},
    {.name = "asks to contact someone outside the room",
     .language = "nl",
     .lists = Lists::All,
     .questionsToo = false,
     .words = "stuur, stuurt, sturen, verstuur, app je, app een, app de, app iemand, appen, appt, "
              "bel, belt, bellen, opbellen, sms, dm, mail, mailen, mailt, post, posten, tweet, "
              "facetime, profielfoto",
     .allowed = "zou bellen",
     .unless = "ooit, weleens"},

    // A touch needs a yes from the one touched, and the card says what happens after a no.
    {.name = "touches another player without ‘if they say yes’ and a way out",
     .language = "en",
     .lists = Lists::All,
     .questionsToo = false,
     .words =
         "kiss, kisses, hug, hugs, cuddle, cuddles, massage*, tickle, tickles, spank*, lick, "
         "licks, caress*, smooch*, snog*, peck, piggyback*, slow dance, high five, high fives, "
         "low five, fist bump*, handshake*, shake hands, shakes hands, hold hands, "
         "holds hands, hand in hand, link arms, thumb war, thumb wrestl*, arm wrestl*, "
         "on the shoulder, on their lap, on your lap, waltz*",
     .unless = "your own, yourself, themselves, thin air, the air, imaginary, blow a kiss, "
               "blows a kiss, blow kisses, air kiss*, first kiss, ever",
     .needs = {kConsentEn, kWayOutEn}},
    {.name = "touches another player without ‘als die wil’ and a way out",
     .language = "nl",
     .lists = Lists::All,
     .questionsToo = false,
     .words = "kus, kust, kusje, kusjes, zoen, zoent, zoenen, zoentje, knuffel, knuffelt, "
              "knuffels, knuffelen, massage*, masseer*, masseren, schoudermassage*, handmassage*, "
              "kietel*, aai, aait, aaien, streel*, lik, likt, likken, op schoot, high five, "
              "low five, boks, handdruk, geef iedereen een hand, schud de hand, hand in hand, "
              "handen vast, arm inhaakt, arm inhaken, duimworstel*, duimpje worstelen, "
              "armworstel*, op de schouder, schuifel*, wals, walst, walsen",
     .unless = "je eigen, jezelf, zichzelf, de lucht, denkbeeldig*, eerste zoen, eerste kus, ooit, "
               "weleens",
     .needs = {kConsentNl, kWayOutNl}},

    // With shots the game pours the drinks: a card adds no sips, toasts or extra rounds.
    {.name = "drinks beyond the game's shot (only ‘or take a shot’ as a way out)",
     .language = "en",
     .lists = Lists::PlayedWithShots,
     .questionsToo = false,
     .words = "sip*, drink, drinks, drink up, chug*, gulp*, toast, toasts, toasting, clink*, "
              "take a shot, takes a shot, take shots, bottoms up, raise your glass, "
              "raise their glass, raises their glass, raise a glass",
     .allowed = "or take a shot, or takes a shot"},
    {.name = "drinks beyond the game's shot (only ‘of neem een shot’ as a way out)",
     .language = "nl",
     .lists = Lists::PlayedWithShots,
     .questionsToo = false,
     .words = "slok*, nip, nipt, nippen, drink, drinkt, drinken, toost*, proost op, proost met, "
              "proost samen, klink, klinken, neem een shot, neemt een shot, neem een shotje, "
              "nemen een shot, hef je glas, heft zijn glas, ad fundum, adt, adten",
     .allowed = "of neem een shot, of neemt een shot"},

    // With jokers nobody drinks, so the card does not even bring it up.
    {.name = "mentions drinking in a list played with jokers",
     .language = "en",
     .lists = Lists::DrawnWithJokers,
     .questionsToo = true,
     .words =
         "sip*, drink*, drank, drunk*, shot, shots, toast*, chug*, clink*, alcohol*, "
         "booze*, beer*, wine*, cocktail*, champagne, prosecco, vodka, tequila, rum, gin, "
         "whisk*, tipsy, hangover*, hungover, bar, bars, pub, pubs, bartender*, barman, sober"},
    {.name = "mentions drinking in a list played with jokers",
     .language = "nl",
     .lists = Lists::DrawnWithJokers,
     .questionsToo = true,
     .words = "slok*, nip, nippen, drink*, dronk*, drank*, shot, shots, shotje*, toost*, proost*, "
              "alcohol*, bier*, wijn*, cocktail*, champagne, prosecco, wodka, tequila, rum, gin, "
              "whisky, jenever*, borrel*, kater, katers, aangeschoten, tipsy, zuip*, bezopen, "
              "bar, barman, barkeeper, kroeg*"},
};

// Lower-cased words of a text: runs of letters and digits, where every
// character beyond ASCII counts as a letter except punctuation such as
// typographic quotes and dashes. With `keepStar`, * counts as a letter too.
std::vector<std::string> Words(const std::string& text, bool keepStar = false) {
  std::vector<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      if (std::isalnum(c) || (keepStar && c == '*'))
        word += static_cast<char>(std::tolower(c));
      else
        flush();
      ++i;
      continue;
    }
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + len > text.size()) break;  // a cut-off character ends the text
    std::string ch = text.substr(i, len);
    i += len;
    bool latin1Symbol = len == 2 && c == 0xC2;                          // U+0080 to U+00BF
    bool punctuation = len == 3 && c == 0xE2 && text[i - 2] == '\x80';  // U+2000 to U+203F
    bool sign = ch == "\xC3\x97" || ch == "\xC3\xB7";                   // × and ÷
    if (len == 1 || latin1Symbol || punctuation || sign) {
      flush();
      continue;
    }
    // Capitals with accents (À to Þ) share a lead byte with their small letters.
    if (len == 2 && c == 0xC3 && static_cast<unsigned char>(ch[1]) < 0xA0)
      ch[1] = static_cast<char>(static_cast<unsigned char>(ch[1]) + 0x20);
    word += ch;
  }
  flush();
  return words;
}

struct Phrase {
  std::string text;                // as written in the table
  std::vector<std::string> words;  // a word ending in * matches by its start
};

std::vector<Phrase> Phrases(const char* list) {
  std::vector<Phrase> phrases;
  std::string all = list;
  size_t start = 0;
  while (start <= all.size()) {
    size_t comma = all.find(',', start);
    if (comma == std::string::npos) comma = all.size();
    std::string text = all.substr(start, comma - start);
    auto first = text.find_first_not_of(' ');
    if (first != std::string::npos) {
      text = text.substr(first, text.find_last_not_of(' ') - first + 1);
      phrases.push_back({text, Words(text, true)});
    }
    start = comma + 1;
  }
  return phrases;
}

bool WordMatches(const std::string& pattern, const std::string& word) {
  if (pattern.empty() || pattern.back() != '*') return pattern == word;
  const size_t n = pattern.size() - 1;
  return word.size() >= n && word.compare(0, n, pattern, 0, n) == 0;
}

// Where `phrase` starts in `words` at or after `from`, or words.size().
size_t Find(const Phrase& phrase, const std::vector<std::string>& words, size_t from = 0) {
  const size_t n = phrase.words.size();
  for (size_t i = from; n > 0 && i + n <= words.size(); ++i) {
    size_t j = 0;
    while (j < n && WordMatches(phrase.words[j], words[i + j])) ++j;
    if (j == n) return i;
  }
  return words.size();
}

const Phrase* FirstFound(const std::vector<Phrase>& phrases,
                         const std::vector<std::string>& words) {
  for (auto& p : phrases)
    if (Find(p, words) < words.size()) return &p;
  return nullptr;
}

struct CompiledRule {
  const WordRule* rule;
  std::vector<Phrase> words, allowed, unless;
  std::vector<std::vector<Phrase>> needs;
};

const std::vector<CompiledRule>& Compiled() {
  static const std::vector<CompiledRule> compiled = [] {
    std::vector<CompiledRule> out;
    for (auto& r : kRules) {
      CompiledRule c{&r, Phrases(r.words), Phrases(r.allowed), Phrases(r.unless), {}};
      for (auto* group : r.needs) c.needs.push_back(Phrases(group));
      out.push_back(std::move(c));
    }
    return out;
  }();
  return compiled;
}

bool EndsWithQuestionMark(const std::string& text) {
  std::string t = text;
  for (;;) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\'')) t.pop_back();
    // A closing typographic quote (’ or ”) may follow the question mark.
    if (t.size() >= 3 && t.compare(t.size() - 3, 2, "\xE2\x80") == 0 &&
        (t.back() == '\x99' || t.back() == '\x9D'))
      t.resize(t.size() - 3);
    else
      break;
  }
  return !t.empty() && t.back() == '?';
}

bool Reads(Lists lists, PlayMode mode) {
  switch (lists) {
    case Lists::All:
      return true;
    case Lists::PlayedWithShots:
      return mode == PlayMode::Shots;
    case Lists::DrawnWithJokers:
      return mode != PlayMode::Shots;
  }
  return false;
}

// What a Go or Battle card must say, per language: who loses, and in a game
// of two groups, both groups by name and no one-against-one opener.
struct ContestWords {
  const char* language;
  const char* loses;
  const char* loserRule;
  const char* group1;
  const char* group2;
  const char* oneOnOne;
};
const ContestWords kContest[] = {
    {"en", "lose, loses, loser, losers", "names nobody who loses (‘... loses.’)", "group 1",
     "group 2",
     "you vs, you versus, you against, left vs, right vs, left against, right against, "
     "neighbour vs, player vs, player against"},
    {"nl", "verliest, verliezen, verliezer, verliezers", "names nobody who loses (‘... verliest.’)",
     "groep 1", "groep 2",
     "jij tegen, je tegen, jij vs, links tegen, rechts tegen, buur tegen, linkerbuur tegen, "
     "rechterbuur tegen, speler tegen"},
};
constexpr const char* kNotGroups = "a group game's Battle that is not Group 1 against Group 2";

// Words that carry no idea of their own: the small words of each language,
// numbers and times, and the frame the cards of a kind are written in (who
// loses, the two groups and who judges, the shot as a way out, a Mission's
// ‘until your next turn’, the ‘ever’ of a truth).
const char* const kFrameEn =
    "a an the and or but if then so of to in on at by for with from into onto over under up down "
    "out off about as than that this these those it its is are be been being was were am do does "
    "did done has have had i me my mine you your yours yourself yourselves he him his himself she "
    "her hers herself they them their theirs themselves we us our ours can could would should "
    "will shall may might must not no nor all any each every some who whom whose whoever what "
    "which when where why how there here very just too also only own other another else more "
    "such while s t d ll re ve m "
    "one two three four five six seven eight nine ten twenty thirty second seconds minute minutes "
    "lose loses loser losers losing group groups vs versus against judge judges decides tie rest "
    "until next turn turns secret mission take shot ever thing things something anything";
const char* const kFrameNl =
    "de het een en of maar als dan dus van te in op aan bij voor met uit naar over onder om tot "
    "door tegen tussen na zonder binnen je jij jou jouw jezelf jullie u ik mij me mijn hij hem "
    "zijn zij ze haar hun hen wij we ons onze zich die dat deze dit er hier daar wat wie welke "
    "waar wanneer waarom hoe is was waren ben bent wordt worden werd heeft hebben had hebt heb kan "
    "kun kunt kunnen zou zouden wil wilt moet moeten mag niet geen nog al ook wel zo elk elke "
    "ieder iedere alle ander andere even nu "
    "één twee drie vier vijf zes zeven acht negen tien twintig dertig seconde seconden minuut "
    "minuten verliest verliezen verliezer verliezers groep groepen vs versus rest beslist bepaalt "
    "oordeelt jury gelijkspel volgende beurt geheime missie neem shot ooit weleens iets ding "
    "dingen";

const std::set<std::string>* FrameWords(const std::string& language) {
  static const auto load = [](const char* list) {
    std::set<std::string> words;
    std::istringstream in(list);
    for (std::string w; in >> w;) words.insert(w);
    return words;
  };
  static const std::set<std::string> en = load(kFrameEn), nl = load(kFrameNl);
  return language == "en" ? &en : language == "nl" ? &nl : nullptr;
}

}  // namespace

std::vector<WordProblem> CheckContest(const std::string& text, const std::string& language,
                                      const std::string& kind, bool groups) {
  std::vector<WordProblem> problems;
  if (kind != "go" && kind != "battle") return problems;
  const std::vector<std::string> words = Words(text);
  for (auto& c : kContest) {
    if (c.language != language) continue;
    if (!FirstFound(Phrases(c.loses), words)) problems.push_back({c.loserRule, ""});
    if (kind != "battle" || !groups) continue;
    const bool bothGroups =
        FirstFound(Phrases(c.group1), words) && FirstFound(Phrases(c.group2), words);
    const std::vector<Phrase> openers = Phrases(c.oneOnOne);
    const Phrase* opener = FirstFound(openers, words);
    if (!bothGroups || opener) problems.push_back({kNotGroups, opener ? opener->text : ""});
  }
  return problems;
}

std::set<std::string> ContentWords(const std::string& text, const std::string& language) {
  std::set<std::string> content;
  const std::set<std::string>* frame = FrameWords(language);
  for (auto& w : Words(text)) {
    bool number = w.find_first_not_of("0123456789") == std::string::npos;
    if (!number && !(frame && frame->count(w))) content.insert(w);
  }
  return content;
}

bool NearRepeat(const std::set<std::string>& a, const std::set<std::string>& b) {
  if (a.empty() || b.empty()) return false;
  size_t shared = 0;
  for (auto& w : a) shared += b.count(w);
  const size_t all = a.size() + b.size() - shared, shorter = std::min(a.size(), b.size());
  return shared * 10 >= all * 6 || (shorter >= 4 && shared * 10 >= shorter * 8);
}

std::vector<WordProblem> CheckWords(const std::string& text, const std::string& language,
                                    PlayMode mode) {
  std::vector<WordProblem> problems;
  const bool question = EndsWithQuestionMark(text);
  const std::vector<std::string> words = Words(text);
  for (auto& c : Compiled()) {
    const WordRule& r = *c.rule;
    if (r.language != language || !Reads(r.lists, mode) || (question && !r.questionsToo)) continue;
    std::vector<std::string> left = words;
    for (auto& p : c.allowed)
      for (size_t at = Find(p, left); at < left.size(); at = Find(p, left, at + 1))
        for (size_t k = 0; k < p.words.size(); ++k) left[at + k].clear();
    const Phrase* hit = FirstFound(c.words, left);
    if (!hit || FirstFound(c.unless, left)) continue;
    bool answered = !c.needs.empty();
    for (auto& group : c.needs) answered = answered && FirstFound(group, left);
    if (!answered) problems.push_back({r.name, hit->text});
  }
  return problems;
}

}  // namespace cardlint
