// The word rules flag cards that reach outside the room, touch without a yes
// or pour drinks the game does not hand out, and leave alone the lines that
// only sound alike: nouns, questions, hypotheticals, touching thin air. A Go
// or Battle names who loses, a group game battles group against group, and
// two cards of a list that share most of their words tell one idea twice.
#include <gtest/gtest.h>

#include "word_rules.h"

namespace {

using cardlint::CheckContest;
using cardlint::CheckWords;
using cardlint::ContentWords;
using cardlint::NearRepeat;
using cardlint::PlayMode;

// One card and the verdict CheckWords must give on it. The rule is matched by a fragment, so the
// rest of its message can be reworded without touching the tables below.
struct Case {
  const char* language;
  PlayMode mode;
  const char* text;
  const char* rule;  // a fragment of the one rule broken, or nullptr for a clean line
};

// Checks one row. A clean card must give no problem and a faulty one exactly one, so a card that
// trips two rules fails even when the expected rule is among them. A new row therefore needs a
// text that breaks a single rule in its mode.
void Expect(const Case& c) {
  auto problems = CheckWords(c.text, c.language, c.mode);
  if (!c.rule) {
    // The streamed part is evaluated only when the check fails, and then the list has a first
    // entry to show.
    EXPECT_TRUE(problems.empty()) << c.text << "\n  flagged: " << problems[0].rule << " ("
                                  << problems[0].word << ")";
    return;
  }
  // Leaves this helper only, so the caller's remaining rows still run, and keeps the lines below
  // from reading an empty list.
  ASSERT_EQ(problems.size(), 1u) << c.text;
  EXPECT_NE(problems[0].rule.find(c.rule), std::string::npos)
      << c.text << "\n  flagged: " << problems[0].rule;
  // The problem must also name the word that set it off, not just the rule.
  EXPECT_FALSE(problems[0].word.empty()) << c.text;
}

// Each fragment must fit the message of one rule only, or a row could pass on the wrong rule.
constexpr const char* kOutside = "outside the room";
constexpr const char* kTouch = "touches another player";
constexpr const char* kBeyondShot = "beyond the game's shot";
constexpr const char* kMentions = "mentions drinking";

// The faulty cards come in all three modes, so reaching outside the room is wrong whatever the
// list drinks. The clean ones reuse the same words in another sense: ‘Call someone’ is flagged but
// ‘Call out a cheesy chat-up line’ is not, and Dutch ‘App je laatste crush’ is flagged but ‘via
// een app’ is not.
TEST(CardWordRules, MessagingPeopleOutsideTheRoom) {
  for (const Case& c : {
           // Ending on ‘or take a shot’ adds no second problem in Shots mode. In Jokers mode it
           // would, which is why the Jokers rows here leave it out.
           Case{"en", PlayMode::Shots, "Send your ex a thumbs-up emoji, or take a shot.", kOutside},
           Case{"en", PlayMode::Jokers, "Text your last crush ‘thinking of you’.", kOutside},
           Case{"en", PlayMode::Either, "Call someone and sing them a love song.", kOutside},
           Case{"en", PlayMode::Shots, "Take a pouty selfie and make it your profile picture.",
                kOutside},
           Case{"nl", PlayMode::Shots, "App je laatste crush ‘ik denk aan je’, of neem een shot.",
                kOutside},
           Case{"nl", PlayMode::Jokers, "Bel iemand op en zing een liefdesliedje.", kOutside},
           Case{"nl", PlayMode::Either, "Stuur de bruid een spraakbericht.", kOutside},
           // A message read out in the room, a question, a shout, a hypothetical.
           Case{"en", PlayMode::Shots, "Read your last sent message out loud.", nullptr},
           Case{"en", PlayMode::Jokers, "Who here would you call first if you were in trouble?",
                nullptr},
           Case{"en", PlayMode::Either, "Call out a cheesy chat-up line to the bride.", nullptr},
           Case{"en", PlayMode::Shots, "Everyone points at who they would call at 3 a.m.", nullptr},
           Case{"en", PlayMode::Shots, "Have you ever slid into someone's DMs? Or take a shot.",
                nullptr},
           Case{"nl", PlayMode::Shots, "Wijs allemaal aan wie je om drie uur 's nachts zou bellen.",
                nullptr},
           Case{"nl", PlayMode::Shots, "Iedereen die weleens een date via een app had, verliest.",
                nullptr},
       })
    Expect(c);
}

// A touch passes only with both halves: a condition that the other agrees and something else to do
// if not. ‘Hug the bride if she says yes.’ has the first half alone and is flagged; ‘a hug if they
// say yes; otherwise, a standing ovation’ has both and is clean. High-fives and thumb wrestling
// (‘duimworstelen’) count as touching too.
TEST(CardWordRules, TouchingNeedsAYesAndAWayOut) {
  // Dutch ‘kussen’ is both ‘to kiss’ and ‘cushion’, so the row that balances one on the head
  // guards against matching the bare word. ‘Kushandje’, a blown kiss, must not match ‘kus’ either.
  for (const Case& c : {
           Case{"en", PlayMode::Shots, "Give the player opposite you a 20-second shoulder massage.",
                kTouch},
           Case{"en", PlayMode::Shots, "Kiss the bride on the cheek and whisper something cheeky.",
                kTouch},
           Case{"en", PlayMode::Either, "Hug the bride if she says yes.", kTouch},  // no way out
           Case{"en", PlayMode::Jokers, "Give every player a high-five and a compliment.", kTouch},
           Case{"nl", PlayMode::Shots, "Geef de bruid een kus op haar wang.", kTouch},
           Case{"nl", PlayMode::Either, "Knuffel de bruid als ze wil.", kTouch},
           Case{"nl", PlayMode::Jokers, "Jij tegen je buur: duimworstelen. Wie verliest, verliest.",
                kTouch},
           Case{"en", PlayMode::Shots,
                "Give the quietest player a hug if they say yes; otherwise, a standing ovation.",
                nullptr},
           Case{"nl", PlayMode::Shots,
                "Geef de stilste speler een knuffel als die wil; anders een staande ovatie.",
                nullptr},
           // Yourself, thin air, the past, a cushion.
           Case{"en", PlayMode::Shots, "Demonstrate the perfect kiss on the back of your own hand.",
                nullptr},
           Case{"en", PlayMode::Either, "Everyone blows a kiss to the bride; the last one loses.",
                nullptr},
           Case{"en", PlayMode::Shots, "Everyone who has ever been caught sneaking a kiss loses.",
                nullptr},
           Case{"nl", PlayMode::Either, "Werp allemaal een kushandje naar de bruid.", nullptr},
           Case{"nl", PlayMode::Jokers, "Balanceer een kussen op je hoofd.", nullptr},
       })
    Expect(c);
}

// In Shots mode a single shot as the way out of a task is fine. A sip, a toast, drinking up
// yourself or a shot for two people is not.
TEST(CardWordRules, ShotsListsDrinkOnlyTheGamesShot) {
  // The Dutch row with ‘Proost’ and ‘allebei een shot’ both toasts and shares a shot, yet must
  // come back as one problem, since Expect accepts no more than one.
  for (const Case& c : {
           Case{"en", PlayMode::Shots, "Show us the oldest selfie on your phone, or take a sip.",
                kBeyondShot},
           Case{"en", PlayMode::Shots, "Be a pushy shot seller. Nobody bites? Drink it yourself.",
                kBeyondShot},
           Case{"en", PlayMode::Shots, "Raise a toast to summer in style.", kBeyondShot},
           Case{"en", PlayMode::Shots, "Pick a player and both take a shot.", kBeyondShot},
           Case{"nl", PlayMode::Shots, "Praat als een piraat. Vergeten? Neem een slok.",
                kBeyondShot},
           Case{"nl", PlayMode::Shots, "Proost samen op de zon en neem allebei een shot.",
                kBeyondShot},
           Case{"en", PlayMode::Shots, "Describe your ex as a weather forecast, or take a shot.",
                nullptr},
           Case{"nl", PlayMode::Shots, "Beschrijf je ex als een weerbericht, of neem een shot.",
                nullptr},
           // Naming drinks is no drinking.
           Case{"en", PlayMode::Shots, "Name cocktails in turn; whoever stalls loses.", nullptr},
           Case{"nl", PlayMode::Shots, "Noem om de beurt een drankspel; wie vastloopt, verliest.",
                nullptr},
       })
    Expect(c);
}

// Here the mere mention of drink is enough, and Either is held to the same rule as Jokers. Two
// cards that are clean in Shots mode, the weather forecast with its shot and the cocktail naming,
// return here and are flagged.
TEST(CardWordRules, JokersListsNeverMentionDrinking) {
  // The clean English row uses ‘cheers’ as a plain verb, which must not be taken for a toast.
  for (const Case& c : {
           Case{"en", PlayMode::Jokers, "Describe your ex as a weather forecast, or take a shot.",
                kMentions},
           Case{"en", PlayMode::Either, "Name cocktails in turn; whoever stalls loses.", kMentions},
           Case{"en", PlayMode::Jokers, "What was your worst hangover?", kMentions},
           Case{"nl", PlayMode::Jokers, "Noem om de beurt een biertje; wie stokt, verliest.",
                kMentions},
           Case{"nl", PlayMode::Either, "Wie zou de barman charmeren?", kMentions},
           Case{"en", PlayMode::Jokers, "Everyone cheers ‘Hooray, the sun is out!’.", nullptr},
           Case{"nl", PlayMode::Jokers, "Zing een slaapliedje voor de bruid.", nullptr},
       })
    Expect(c);
}

// The first check finds ‘sip’ despite capitals, curly quotes, an exclamation mark and a dash with
// no spaces around it. The second hides ‘sip’ in ‘Gossip’ and ‘kiss’ in ‘kisser’, and must stay
// clean. An unknown language gives an empty list, not an error, even for a text that would be
// flagged in English.
TEST(CardWordRules, WordsMatchWholeAndAcrossPunctuation) {
  // ‘Sip’ at the start, in capitals, in typographic quotes, before a dash.
  EXPECT_EQ(CheckWords("‘SIP!’—now.", "en", PlayMode::Shots).size(), 1u);
  // Words that merely contain a rule's word.
  EXPECT_TRUE(
      CheckWords("Gossip about the bartending robot's kisser.", "en", PlayMode::Shots).empty());
  // A language without rules.
  EXPECT_TRUE(CheckWords("Send a sip.", "de", PlayMode::Shots).empty());
}

// Two demands are tested: a Go or Battle must say who loses, and where the players form groups a
// Battle must set Group 1 against Group 2. The second does not apply to a Go, so ‘Last one to
// touch their nose loses.’ is clean with groups as well.
TEST(CardWordRules, GoAndBattleNameWhoLosesAndGroupsFightGroups) {
  // A row of its own type, because CheckContest goes by the kind of card and whether there are
  // groups, where CheckWords goes by the play mode.
  struct ContestCase {
    const char* language;
    const char* kind;
    bool groups;  // Hen, Festival and Party
    const char* text;
    const char* rule;  // a fragment of the one rule broken, or nullptr for a clean line
  };
  constexpr const char* kNoLoser = "names nobody who loses";
  constexpr const char* kNotGroups = "not Group 1 against Group 2";
  // The staring contest appears twice with the same text and only the groups flag changed, which
  // alone turns it from clean to flagged. Naming the groups is not enough either: in ‘Group 1 and
  // Group 2 each cheer: you against the oldest player’ both are named but single players compete.
  // Those rows all say who loses, so that only the group rule is broken.
  for (const ContestCase& c : {
           ContestCase{"en", "go", false, "Everyone stands on one leg for ten seconds.", kNoLoser},
           ContestCase{"nl", "go", true, "Iedereen gaat tien seconden op één been staan.",
                       kNoLoser},
           ContestCase{"en", "battle", true, "Group 1 vs Group 2: sing the loudest chorus.",
                       kNoLoser},
           ContestCase{"en", "go", true, "Last one to touch their nose loses.", nullptr},
           ContestCase{"nl", "go", false, "Wie als laatste zijn neus aanraakt, verliest.", nullptr},
           ContestCase{"en", "go", false, "Most votes is the loser.", nullptr},
           ContestCase{"en", "dare", true, "Sing a song.", nullptr},  // a Dare has no loser
           // One against one: fine on the beach, not where the players form two groups.
           ContestCase{"en", "battle", false,
                       "You vs the player on your right: staring contest. First to blink loses.",
                       nullptr},
           ContestCase{"en", "battle", true,
                       "You vs the player on your right: staring contest. First to blink loses.",
                       kNotGroups},
           ContestCase{
               "nl", "battle", true,
               "Jij tegen je linkerbuur: noem om de beurt een land. Wie vastloopt, verliest.",
               kNotGroups},
           ContestCase{"en", "battle", true,
                       "Group 1 watches: the player on your left vs the one on your right. The "
                       "slower one loses.",
                       kNotGroups},
           ContestCase{"en", "battle", true,
                       "Group 1 and Group 2 each cheer: you against the oldest player. The "
                       "loser's group loses.",
                       kNotGroups},
           ContestCase{"en", "battle", true,
                       "Group 1 vs Group 2: hum a film tune. The rest judges which group loses.",
                       nullptr},
           ContestCase{"nl", "battle", true,
                       "Groep 1 tegen Groep 2: noem om de beurt een land. De groep die vastloopt, "
                       "verliest.",
                       nullptr},
       }) {
    auto problems = CheckContest(c.text, c.language, c.kind, c.groups);
    if (!c.rule) {
      EXPECT_TRUE(problems.empty()) << c.text << "\n  flagged: " << problems[0].rule;
      // Moves on to the next row; a return, as in Expect, would end the whole test here.
      continue;
    }
    // In the test body itself this ends the test, so the rows after a wrong count are not run.
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_NE(problems[0].rule.find(c.rule), std::string::npos)
        << c.text << "\n  flagged: " << problems[0].rule;
  }
}

// Two cards of one pattern are flagged; cards that share the frame of their
// kind, or a word or two, are not.
TEST(CardWordRules, NearRepeatsShareMostOfTheirContentWords) {
  // Two cards of one list and whether they should count as the same idea told twice.
  struct Pair {
    const char* language;
    const char* a;
    const char* b;
    bool near;
  };
  // The first pair differs in one word, ‘points’ against ‘waves’, and is a repeat. ‘Last one to
  // stand up loses.’ and ‘Last one to sit down loses.’ also share most of their words, but those
  // are the frame of the game, so the pair must not be flagged. A looser or stricter measure has
  // to keep both verdicts.
  for (const Pair& p : {
           Pair{"en", "Everyone points at the bride; the last one loses.",
                "Everyone waves at the bride; the last one loses.", true},
           Pair{"nl", "Iedereen wijst naar de bruid; de laatste verliest.",
                "Iedereen zwaait naar de bruid; de laatste verliest.", true},
           Pair{"en", "What is the most embarrassing thing you have ever said to a crush?",
                "What is the most embarrassing thing you ever said in your sleep?", true},
           // The shorter card's every word is in the longer one.
           Pair{"en", "Describe your first kiss in three words.",
                "Describe your first kiss in three words, as a sports commentator on live radio.",
                true},
           Pair{"en", "Last one to stand up loses.", "Last one to sit down loses.", false},
           Pair{"en", "What is the best thing about being friends with the bride?",
                "What was the best holiday you ever had with friends?", false},
           // The frame of a Mission and of a group Battle carries no idea.
           Pair{"en", "Until your next turn, you only answer to ‘Captain’.",
                "Until your next turn, answer every question with another question.", false},
           Pair{
               "nl",
               "Groep 1 tegen Groep 2: neurie een filmmelodie. De rest beslist welke groep "
               "verliest.",
               "Groep 1 tegen Groep 2: beeld een beroep uit. De rest beslist welke groep verliest.",
               false},
       }) {
    // Both cards are reduced to their content words in the same language before they are compared.
    // Checking against the expected value catches a missed repeat as well as a false alarm.
    EXPECT_EQ(NearRepeat(ContentWords(p.a, p.language), ContentWords(p.b, p.language)), p.near)
        << p.a << "\n  " << p.b;
  }
}

}  // namespace
