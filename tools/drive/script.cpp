/*
 * Runs a drive script against a player, one command a line. Play trims each line and skips blank
 * lines and remarks, Execute picks the action by the first word, and Words hands out the arguments
 * from left to right. Problems surface as exceptions, to which Play adds the line number and the
 * command. Reports go to the output as JSON. Once the monkey has quit the app, a flag makes Play
 * pass over later failures, though it still tries the commands.
 */
#include "drive/script.h"

#include <charconv>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "drive/frame_times.h"
#include "drive/monkey.h"
#include "platform/audio/codec.h"
#include "platform/audio/microphone.h"
#include "platform/audio/mixer.h"
#include "platform/core.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/ui/inspect.h"
#include "platform/ui/label.h"

namespace drive {
namespace {

using namespace platform;
using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t\r";
// Bounds the numbers in a script, so that rounding one to an int for a window size or a frame
// count cannot overflow. 1000000 passes, 1000001 does not.
constexpr float kLargestNumber = 1e6f;

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Invalid UTF-8, which a label or an object's name could bring in, is replaced instead of making
// dump throw. Ending with endl flushes, so a program reading the output gets a report as soon as
// it is made.
void Print(std::ostream& out, const Json& json) {
  out << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

// What the labels in and below an active object say.
std::string TextOf(const std::string& name) {
  const Object* object = FindObject(name);
  if (!object) throw PlayError("there is no such active object");
  std::string text;
  for (const Label* label : object->AllInChildren<Label>()) text += label->Text();
  return text;
}

// Refuses an empty text and exactly "0"; "0 eggs" would be saved.
void Note(const std::string& path, const std::string& text) {
  if (text.empty() || text == "0") throw PlayError("it shows nothing worth a note");
  if (!SaveFile(path, text)) throw PlayError("the note could not be saved");
}

// Compares exactly, with no trimming. If the file cannot be read, the fallback words end up in the
// message, as in "it shows 12, not anything noted".
void Check(const std::string& path, const std::string& text) {
  const std::string noted = ReadFile(path).value_or("anything noted");
  if (text != noted) throw PlayError(fmt::format("it shows {}, not {}", text, noted));
}

}  // namespace

// The rest of a command's line.
class Script::Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}

  std::string Word() {
    const std::string_view word = Peek();
    if (word.empty()) throw PlayError("something is missing at the end");
    rest_ = Trimmed(rest_.substr(word.size()));
    return std::string(word);
  }

  // All that is left, blanks included.
  std::string Text() {
    if (rest_.empty()) throw PlayError("something is missing at the end");
    return std::string(std::exchange(rest_, {}));
  }

  // Peeks before Word consumes the text. With nothing left, Word throws first, so the complaint
  // about an unusable number is kept for a word that is there.
  float Number() {
    const std::optional<float> number = PeekNumber();
    const std::string word = Word();
    if (!number) throw PlayError(fmt::format("\"{}\" is not a usable number", word));
    return *number;
  }

  float Seconds() {
    const float seconds = Number();
    if (seconds < 0) throw PlayError("time does not run backwards");
    return seconds;
  }

  // Braces fix the evaluation from left to right, so x is read before y. Parentheses would leave
  // the order open.
  Vec2 Point() { return Vec2{Number(), Number()}; }

  // True when a number is followed by something more, and consumes nothing. "tap 5" therefore goes
  // by the text 5, while "tap 5 20" is a point.
  bool IsAtPoint() const { return PeekNumber() && Peek().size() < rest_.size(); }

  void ExpectEnd() const {
    if (!rest_.empty()) throw PlayError(fmt::format("\"{}\" is too much", rest_));
  }

 private:
  std::string_view Peek() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }

  // The number must fill the whole word, so "12px" gives nothing. Infinity and NaN fail the
  // comparison with the limit as well.
  std::optional<float> PeekNumber() const {
    const std::string_view word = Peek();
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    const bool whole = error == std::errc() && end == word.data() + word.size();
    return whole && std::abs(number) <= kLargestNumber ? std::optional(number) : std::nullopt;
  }

  // Starts with a word or is empty, or Peek would find an empty word: Play passes a trimmed line,
  // and Word trims again after taking one. It views the line that Play holds, which stays
  // unchanged while the command runs.
  std::string_view rest_;
};

void Script::Play(std::istream& lines) {
  std::string line;
  // Blank lines and remarks count too, so the number in an error matches the line in the script.
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string_view command = Trimmed(line);
    if (command.empty() || command.starts_with('#')) continue;
    try {
      Execute(command);
    } catch (const std::exception& error) {
      // Where the monkey has found the way out, what the rest of the script expects no longer applies.
      if (monkey_quit_) continue;
      throw PlayError(fmt::format("line {}: {}: {}", number, command, error.what()));
    }
  }
}

void Script::Execute(std::string_view line) {
  Words words(line);
  const std::string command = words.Word();
  if (command == "wait") {
    player_.Wait(words.Seconds());
  } else if (command == "until") {
    Until(words);
  } else if (command == "load") {
    player_.Load(words.Word());
  } else if (command == "tap") {
    Tap(words);
  } else if (command == "press") {
    player_.TapWhenReady(words.Text());
  } else if (command == "note" || command == "check") {
    const std::string path = words.Word();
    const std::string text = TextOf(words.Text());
    command == "note" ? Note(path, text) : Check(path, text);
  } else if (command == "drag") {
    // The arguments of a call are evaluated in no fixed order, so the points are read into locals
    // first. Otherwise words could end up in the wrong parameter.
    const Vec2 from = words.Point();
    const Vec2 to = words.Point();
    player_.Drag(from, to, words.Seconds());
  } else if (command == "stick") {
    const Vec2 tilt = words.Point();
    player_.HoldStick(tilt, words.Seconds());
  } else if (command == "key") {
    const std::optional<Key> key = KeyNamed(words.Word());
    if (!key) throw PlayError("there is no such key");
    player_.Press(*key);
  } else if (command == "type") {
    player_.Type(words.Text());
  } else if (command == "mic") {
    FeedMicrophone(words.Text());
  } else if (command == "background" || command == "foreground") {
    player_.SetInBackground(command == "background");
  } else if (command == "resize") {
    const Vec2 size = words.Point();
    player_.Resize(RoundToInt(size.x), RoundToInt(size.y));
  } else if (command == "monkey") {
    Monkey(player_, monkey_random_, words.Seconds());
    monkey_quit_ = player_.HasQuit();
  } else if (command == "shot") {
    player_.SaveShot(words.Text());
  } else if (command == "listen") {
    const std::string path = words.Word();
    Listen(path, words.Seconds());
  } else if (command == "state") {
    PrintState();
  } else if (command == "where") {
    PrintPosition(words.Text());
  } else if (command == "frames") {
    MeasureFrames(RoundToInt(words.Number()));
  } else {
    throw PlayError("there is no such command");
  }
  // Commands that end with Text have used up the line by now. For the others, a surplus word fails
  // the line after the command has run.
  words.ExpectEnd();
}

void Script::Until(Words& words) {
  const std::string kind = words.Word();
  const std::string text = words.Text();
  const std::map<std::string, std::function<bool()>> conditions = {
      {"scene", [&] { return Service<Scenes>().CurrentName() == text; }},
      {"text", [&] { return player_.Shows(text); }},
      {"event", [&] { return player_.Reported(text); }},
      {"button", [&] { return std::ranges::count(LiveControls(), text, &LiveControl::name) > 0; }}};
  const auto condition = conditions.find(kind);
  if (condition == conditions.end()) throw PlayError("it can wait for a scene, text, event or button");
  // False has two causes, the app having quit or patience having run out, and HasQuit tells them
  // apart for the message.
  if (!player_.Until(condition->second)) {
    throw PlayError(player_.HasQuit()
                        ? "the app has quit"
                        : fmt::format("still not so after {} s, in the scene {}", Player::kPatienceSeconds,
                                      Service<Scenes>().CurrentName()));
  }
  // A scene arrives at the very end of a frame; one more lets it start and lay itself out.
  if (kind == "scene") player_.Frame();
}

void Script::Tap(Words& words) {
  if (words.IsAtPoint()) {
    player_.Tap(words.Point());
  } else {
    player_.Tap(words.Text());
  }
}

void Script::FeedMicrophone(const std::string& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw PlayError("the file cannot be read");
  const auto clip = DecodeWav(*bytes);
  if (!clip) throw PlayError("the file is not a WAV file");
  Service<Microphone>().Feed(clip);
}

// What plays during the wait is what gets recorded. The path is first used at the end, so a bad
// one shows up after the full wait.
void Script::Listen(const std::string& path, float seconds) {
  Mixer& mixer = Service<Mixer>();
  mixer.StartRecording();
  player_.Wait(seconds);
  if (!SaveFile(path, EncodeWav(*mixer.StopRecording()))) throw PlayError("the recording could not be saved");
}

void Script::PrintState() {
  // Starting with an empty array, like prefs with an empty object, makes a state without buttons
  // print [] instead of null.
  Json buttons = Json::array();
  for (const LiveControl& control : LiveControls()) {
    const Vec2 point = FlipY(control.point);
    buttons.push_back({{"name", control.name},
                       {"x", RoundToInt(point.x)},
                       {"y", RoundToInt(point.y)},
                       {"whole", control.whole}});
  }
  Json prefs = Json::object();
  // A preference can hold one of several types. The visit keeps that type, so a number is printed
  // as a number and a text in quotes.
  for (const auto& [key, value] : Prefs().All())
    prefs[key] = std::visit([](const auto& held) { return Json(held); }, value);
  Print(out_, {{"scene", Service<Scenes>().CurrentName()},
               {"timeScale", Time::Scale()},
               {"texts", VisibleTexts()},
               {"buttons", buttons},
               {"prefs", prefs},
               {"events", player_.Events()},
               {"errors", LoggedErrorCount()}});
}

void Script::PrintPosition(const std::string& name) {
  const Object* object = FindObject(name);
  if (!object) throw PlayError("there is no such active object");
  const Vec3 position = object->Position();
  Print(out_, {{"x", position.x}, {"y", position.y}, {"z", position.z}});
}

void Script::MeasureFrames(int count) {
  const FrameTimes times = TimeFrames(player_, count);
  Print(out_, {{"logic_p50_ms", times.logic_p50_ms},
               {"logic_p99_ms", times.logic_p99_ms},
               {"frame_p50_ms", times.frame_p50_ms},
               {"frame_p99_ms", times.frame_p99_ms},
               {"triangles", times.triangles}});
}

}  // namespace drive
