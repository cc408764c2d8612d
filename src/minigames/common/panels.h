#pragma once

// The panels that the games share. Each starts inactive and bounces in, also at time scale 0, when its
// `root` is activated. The buttons do nothing until they are wired: see OnClick.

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

// The big round button "Play", which throbs.
platform::Button& AddPlayButton(platform::Object& parent, const platform::Place& place);

}  // namespace minigames
