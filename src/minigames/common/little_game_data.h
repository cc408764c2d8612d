#pragma once

namespace minigames {

// The service with the counters that the games share. Nothing of it is saved.
struct LittleGameData {
  int Game_Brick_Ads_Num = 0;  // failure interstitials that the brick breaker has shown
  int Game_Car_Ads_Num = 0;    // the zigzag runner's game overs, counted up to 2
  float Game_Start_Time = 0;   // the game clock when a game was last left
};

}  // namespace minigames
