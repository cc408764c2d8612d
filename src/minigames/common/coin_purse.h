#pragma once

namespace minigames {

// The coins of one game. However often it is paid out, each coin reaches the shared balance once.
class CoinPurse {
 public:
  void Add(int coins) { total_ += coins; }
  // All that was earned, paid or not.
  int Total() const { return total_; }

  // Credits what has not been credited yet.
  void Pay();
  // Back to nothing; unpaid coins are forfeited.
  void Reset() { total_ = paid_ = 0; }

 private:
  int total_ = 0;
  int paid_ = 0;
};

}  // namespace minigames
