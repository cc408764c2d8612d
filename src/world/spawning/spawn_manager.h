#pragma once

#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/scene/pool.h"
#include "world/manager.h"
#include "world/spawning/pop_up_style.h"

namespace world {

// One kind of creature that a scene keeps alive.
struct DinosState {
  // Its template in the effect pool. Objects are matched by containing it, so no name may contain another.
  std::string DinoName;
  int MinNumber = 1;
  bool IsRandomPoint = true;  // round the player, rather than round one of SpawnerPoints
  std::vector<platform::Handle<platform::Object>> SpawnerPoints{};
  bool rndSkin = true;
  bool rndSetting = false;  // random meters to start with
  bool IsAutoHide = false;

  int CurrentNumber = 0;
  bool IsPoolCreated = false;  // a trigger zone has started it
};

// Keeps a walk scene's creatures at their numbers, and shows the pop-ups of its HUD.
class SpawnManager : public platform::Component {
 public:
  static inline platform::Handle<SpawnManager> Instance;

  float SpawnStartTime = 2;
  float SpawnTime = 15;  // between passes
  float MinPos = 100;    // the bounds of x and z
  float MaxPos = 1945;
  float RandomSize = 300;  // half the side of the square round the player
  float SpawnSize = 200;   // and round a spawner point
  // Its length must not change once the scene runs.
  std::vector<DinosState> Dinos;
  platform::Handle<platform::Object> PlayerTrans;
  platform::Handle<platform::Object> PickUps;  // the HUD's holder of pop-ups

  // Raised for each creature that has been brought into play.
  platform::Event<platform::Object&> spawned;

  // Tops up every entry, or one. Creatures arrive half a second apart.
  void RespawnRange();
  void RespawnEnter(int index);
  // Brings the first entry whose name occurs in `Name` up to `number`.
  void QuestSpawner(std::string_view Name, int number);
  // Makes a creature or an enemy as good as new.
  void SetDinoState(platform::Object& spawncreature, const DinosState& state);
  // It has left the world. With `IsSpawn` it goes back to the pool.
  void DespawnCall(platform::Object& obj, bool IsSpawn);
  void ResetDinosNumber(std::string_view dinoName);

  void SpawnUI(PopUp pop_up);
  // Makes the template that the library has under `path`.
  void SpawnEffect(platform::Vec3 pos, std::string_view path);
  // A flash on the HUD, over a point of the world, for "Dino", "Coin" or "Item".
  void SpawnPickEffect(std::string_view pickName, platform::Vec3 pickPos);

  void OnCreate() override;
  void OnStart() override;

 private:
  DinosState* EntryFor(std::string_view name);
  void TopUp(DinosState& state, int number);
  platform::Routine SpawnerDinos(DinosState* state, int wanted);
  std::optional<platform::Vec3> FindGround(const DinosState& state) const;
  void Refresh(Creature& creature, const DinosState& state);

  int SpawnerNumber_ = 0;  // routines that are waiting their turn
  platform::Handle<Manager> CreatureManager_;
  PopUpStyle style_;
};

}  // namespace world
