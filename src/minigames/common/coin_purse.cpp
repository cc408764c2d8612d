/*
 * Credits just the difference: 12 earned with 5 paid adds 7.
 */
#include "minigames/common/coin_purse.h"

#include <utility>

#include "app/services/player_prefs_key.h"

namespace minigames {

void CoinPurse::Pay() { app::PlayerPrefsKey::AddGameCoins(total_ - std::exchange(paid_, total_)); }

}  // namespace minigames
