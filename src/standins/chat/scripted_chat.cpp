/*
 * Answers a list of messages by matching phrases. A lone message may ask for a summary, an insight
 * or a rating; anything else is treated as talk and runs through an ordered chain of rules, where
 * the first that fits decides. What the child has told is learned afresh from the messages
 * whenever it is needed, so summaries are worded in a form that the same code can read back later.
 * The replies to talk take their lines from the script through one chooser, which looks at what
 * was said before.
 */
#include "standins/chat/scripted_chat.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "standins/chat/facts.h"
#include "standins/chat/script.h"
#include "standins/chat/words.h"

namespace standins {
namespace {

using Messages = std::vector<ChatMessage>;
// By subject; a later statement replaces an earlier one.
using Facts = std::map<std::string, std::string>;

constexpr size_t kMostFactsInSummary = 8;
constexpr size_t kWordsOfTopic = 8;
constexpr std::string_view kSubjectMark = "{subject}", kValueMark = "{value}";

// The text between the first `from` and the next `to` (or the end), or "" without a `from`.
std::string Between(const std::string& text, std::string_view from, std::string_view to) {
  const size_t start = text.find(from);
  if (start == std::string::npos) return {};
  const std::string rest = text.substr(start + from.size());
  return rest.substr(0, rest.find(to));
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// Names are cut off the sentence one by one, and what is left is tried as a plain fact. Assignment
// overwrites, so callers must go from old texts to new ones.
void Learn(const std::string& text, Facts& facts) {
  for (const std::string& piece : Split(text, '.')) {
    std::string sentence = Normalise(piece);
    // Ends only if `rest` is shorter than the sentence it came from.
    for (auto naming = NameToldIn(sentence); naming; naming = NameToldIn(sentence)) {
      const Fact fact = naming->AsFact();
      facts[fact.subject] = fact.value;
      sentence = naming->rest;
    }
    if (const auto fact = FactStatedIn(sentence)) facts[fact->subject] = fact->value;
  }
}

// Oldest knowledge first: the memories, the summary, then the messages themselves.
Facts FactsIn(const Messages& messages) {
  // This and the other marks below must match the system prompt letter for letter, or Between
  // finds nothing and that knowledge is left out.
  constexpr std::string_view kMemories = "Below are the chat memories of the user:\n";
  Facts facts;
  for (const auto& [role, content] : messages) {
    if (role == "user") Learn(content, facts);
    if (role != "system") continue;
    for (const std::string& line : Split(Between(content, kMemories, "Memory End here."), '\n')) {
      // Lines of other speakers are skipped, so that nothing the dinosaur said becomes a fact
      // about the child.
      if (line.starts_with("user:")) Learn(line, facts);
    }
    // The heading of the memories also ends the summary, which therefore has to stand before them.
    // The summary is learned second and wins where the two differ.
    Learn(Between(content, "summary of the chat history : ", kMemories), facts);
  }
  return facts;
}

// The JSON list of messages that a summary or insight prompt quotes.
Messages QuotedMessages(const std::string& prompt) {
  // The last bracket closes the list, since the quoted messages may hold brackets themselves.
  const size_t open = prompt.find('['), close = prompt.rfind(']');
  if (open == std::string::npos || close == std::string::npos) return {};
  // With exceptions off, bad JSON gives a discarded value. That is no object, so the loop adds
  // nothing and the list stays empty.
  const auto list = nlohmann::json::parse(prompt.substr(open, close - open + 1), nullptr, false);
  Messages messages;
  for (const auto& item : list) {
    if (item.is_object()) messages.push_back({item.value("role", ""), item.value("content", "")});
  }
  return messages;
}

// Facts stay in the child's own words, so that the next summary finds them again.
std::string Summarise(const Messages& messages) {
  std::string summary = "A child and a dinosaur had a friendly chat.";
  size_t told = 0;
  // The map is sorted by subject, so beyond the limit the alphabetically last subjects are
  // dropped, not the oldest. Learn splits at the full stop that ends each fact.
  for (const auto& [subject, value] : FactsIn(messages)) {
    if (told++ < kMostFactsInSummary) summary += " Said: my " + subject + " is " + value + ".";
  }
  return summary;
}

std::string Insight(const Messages& messages) {
  std::vector<std::string> words = SplitWords(messages.empty() ? "chatting" : messages.back().content);
  // Without the minimum, a short text would be padded with empty words.
  words.resize(std::min(words.size(), kWordsOfTopic));
  std::string insight = "The child cares about:";
  for (const std::string& word : words) insight += ' ' + word;
  return insight + '.';
}

// A careful rule gives 9, a name or a fact 7, and the rest 2. The careful rules are the English
// ones, whatever language the text is in.
std::string Rating(const std::string& text) {
  const std::string sentence = Normalise(text);
  if (Match(Script::For("English").careful_rules, sentence)) return "9";
  return FactStatedIn(sentence) || NameToldIn(sentence) ? "7" : "2";
}

// One of the lines, preferring the one said longest ago.
std::string Choose(const Script::Lines& lines, const Messages& messages) {
  if (lines.empty()) return "Rawr!";
  // The length of the talk so far varies the choice without random numbers, so the same messages
  // get the same line.
  size_t start = 0;
  for (const ChatMessage& message : messages) start += message.role == "system" ? 0 : message.content.size();
  // Counts back from the newest message. A line that was not said gets the number of all messages,
  // which beats any that was.
  const auto age = [&](const std::string& line) {
    return std::ranges::find(messages.rbegin(), messages.rend(), line, &ChatMessage::content) -
           messages.rbegin();
  };
  Script::Lines turned = lines;
  std::ranges::rotate(turned, turned.begin() + start % lines.size());
  // The first of equals wins, so the turning decides among unsaid lines. With lines A, B, C and 10
  // bytes of talk, 10 % 3 = 1 gives B, C, A; if only B was said before, C is taken.
  return *std::ranges::max_element(turned, {}, age);
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] += 'A' - 'a';
  return text;
}

std::string Filled(std::string line, const std::string& subject, const std::string& value) {
  for (const auto& [mark, text] : {std::pair{kSubjectMark, subject}, {kValueMark, value}}) {
    if (const size_t at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), text);
  }
  return Capitalised(line);
}

std::string Fill(const std::string& line, const Fact& fact) {
  std::string value = TurnedRound(fact.value);
  // Normalising took the capitals away, so "tom" becomes "Tom" again.
  if (fact.subject.ends_with("name")) value = Capitalised(value);
  return Filled(line, fact.subject, value);
}

// Says the child's words back if the rule has a line for that and they are few.
std::string Answer(const RuleMatch& match, const Messages& messages) {
  Script::Lines echoing, plain;
  for (const std::string& line : match.rule->lines) {
    (line.find(kValueMark) == std::string::npos ? plain : echoing).push_back(line);
  }
  // An empty rest, or one of more than four words, takes a plain line. If the rule has none,
  // Choose gets an empty list and says "Rawr!".
  return Fill(Choose(IsShort(match.rest) && !echoing.empty() ? echoing : plain, messages), {"", match.rest});
}

// The answer to a fact that is told or asked for, or to a sum.
std::optional<std::string> Reason(const Script& script, const std::string& heard, const Messages& messages) {
  // Sum, question, statement: the first that fits answers. A script without lines for one of them
  // falls through to the next.
  if (const auto sum = SumAskedIn(heard); sum && !script.reckoned.empty()) {
    return Fill(Choose(script.reckoned, messages), *sum);
  }
  if (const auto subject = SubjectAskedIn(heard); subject && !script.recalled.empty()) {
    // The subscript adds an empty value for a subject that was never told, and that selects the
    // `unknown` lines.
    const std::string value = FactsIn(messages)[*subject];
    return Fill(Choose(value.empty() ? script.unknown : script.recalled, messages), {*subject, value});
  }
  if (const auto fact = FactStatedIn(heard); fact && !script.noted.empty()) {
    return Fill(Choose(script.noted, messages), *fact);
  }
  return std::nullopt;
}

// A name given gets a greeting, and then an answer to the rest of the sentence, or to the thing named.
std::optional<std::string> Greet(const Script& script, const std::string& heard, const Messages& messages) {
  const std::optional<Naming> naming = NameToldIn(heard);
  if (!naming || script.greeted.empty() || script.named.empty()) return std::nullopt;
  const std::string name = Capitalised(naming->name);
  const std::string greeting = naming->thing.empty()
                                   ? Filled(Choose(script.greeted, messages), "", name)
                                   : Filled(Choose(script.named, messages), naming->thing, name);
  // The rest may give a further name, so it is greeted first and only then tried as a sum, a
  // question or a fact.
  std::optional<std::string> more = Greet(script, naming->rest, messages);
  if (!more) more = Reason(script, naming->rest, messages);
  // What the child went on to say comes before the thing named. Once `more` is set, no further
  // match is tried.
  for (const std::string& topic : {naming->rest, naming->thing}) {
    if (const auto match = more ? std::nullopt : Match(script.rules, topic)) more = Answer(*match, messages);
  }
  return more ? greeting + ' ' + *more : greeting;
}

std::string LastLine(const Messages& messages) {
  const auto last = std::ranges::find(messages.rbegin(), messages.rend(), "assistant", &ChatMessage::role);
  return last == messages.rend() ? "" : last->content;
}

// "Again!" gets another line of the rule that gave the last.
std::optional<RuleMatch> Encore(const Script& script, const std::string& heard,
                                const std::string& last_line) {
  const auto is_said = [&](const std::string& word) { return WordsAfter(heard, word).has_value(); };
  if (!IsShort(heard) || std::ranges::none_of(script.encores, is_said)) return std::nullopt;
  for (const Script::Rule& rule : script.rules) {
    // Both sides are raw text, so the caller must not pass the normalised line. The empty rest
    // makes Answer pick a plain line, and Choose then prefers one not said lately.
    if (std::ranges::count(rule.lines, last_line) > 0) return RuleMatch{&rule, ""};
  }
  return std::nullopt;
}

std::string Converse(const Messages& messages) {
  const Script& script = Script::For(Between(messages.front().content, "must be in language ", "."));
  const std::string heard = Normalise(messages.back().content);
  const std::string last_line = LastLine(messages), context = Normalise(last_line);
  // Has to stay first, or a sentence that also gives a name or a fact would be answered for that
  // alone.
  if (const auto careful = Match(script.careful_rules, heard)) return Answer(*careful, messages);
  if (const auto greeting = Greet(script, heard, messages)) return *greeting;
  if (const auto reasoned = Reason(script, heard, messages)) return *reasoned;
  std::optional<RuleMatch> match = Match(script.rules, heard, context);
  if (!match) match = Encore(script, heard, last_line);
  if (!match) match = Match(script.vague_rules, heard, context);
  if (!match) match = Match(script.answer_rules, heard, context);
  return match ? Answer(*match, messages) : Choose(script.fallback, messages);
}

}  // namespace

std::string ScriptedReply(const Messages& messages) {
  if (messages.empty()) return Choose(Script::For("English").fallback, messages);
  // The app's own requests come alone; a turn of the conversation always has a system message before it.
  if (const std::string& prompt = messages.front().content; messages.size() == 1) {
    if (prompt.starts_with("Your task is to extract")) return Summarise(QuotedMessages(prompt));
    if (prompt.starts_with("Conversation:")) return Insight(QuotedMessages(prompt));
    if (prompt.find("### Rating:") != std::string::npos)
      return Rating(Between(prompt, "### Text:", "### Rating:"));
  }
  // A lone message that fits none of the requests comes here too, and is then both the system
  // message and the child's words.
  return Converse(messages);
}

}  // namespace standins
