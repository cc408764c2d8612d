#pragma once

// The panels that the games share. Each starts inactive and bounces in, also at time scale 0, when its
// `root` is activated. The buttons do nothing until they are wired: see Wire and OnClick.

#include "minigames/common/hud.h"

namespace minigames {

struct Question {
  platform::Object& root;
  platform::Button& yes;
  platform::Button& no;
};

// "ExitQuestion": the button "Yes" ends the game and "No" plays on.
Question AddExitQuestion(platform::Object& canvas);
// "ContinueOffer": the button "WatchAd" accepts and "Decline" does not.
Question AddContinueOffer(platform::Object& canvas);

struct PausePanel {
  platform::Object& root;
  platform::Button& resume;
  platform::Button& restart;
  platform::Button& leave;
};

// "Paused", with the buttons "Resume", "Restart" and "Leave".
PausePanel AddPausePanel(platform::Object& canvas);

struct ResultPanel {
  platform::Object& root;
  platform::Label& title;
  platform::Picture& picture;  // In front of turning rays; a trophy unless changed.
  // Deactivate a counter's parent object to leave it out.
  platform::Label& score;
  platform::Label& coins;
  platform::Label& best;
  platform::Object& buttons;  // A row with room for a third.
  platform::Button& again;
  platform::Button& leave;
};

// "Result", under confetti, with the buttons "Again" and "Leave".
ResultPanel AddResultPanel(platform::Object& canvas, platform::Sprite score_icon = platform::Icon("star"));

// Hands the panel to a game, which keeps it in `root`, and has its buttons call `yes` and `no` on
// `component`.
template <class C>
void Wire(const Question& question, platform::Handle<platform::Object>& root, C& component, void (C::*yes)(),
          void (C::*no)()) {
  root = question.root;
  OnClick(question.yes, component, yes);
  OnClick(question.no, component, no);
}

// The same for a result panel and its counters, whose buttons "Again" and "Leave" call `again` and `leave`.
template <class C>
void Wire(const ResultPanel& result, platform::Handle<platform::Object>& root, Counters counters,
          C& component, void (C::*again)(), void (C::*leave)()) {
  root = result.root;
  counters.score = result.score;
  counters.coins = result.coins;
  counters.best = result.best;
  OnClick(result.again, component, again);
  OnClick(result.leave, component, leave);
}

// The big round button "Play", which throbs.
platform::Button& AddPlayButton(platform::Object& parent, const platform::Place& place);

}  // namespace minigames
