/*
 * Builds the table of voices and looks them up by name. A voice is a list of sound events, each
 * with a source, a pitch range and one list of shots for each footing, plus the clips for pain.
 * Small builders make single events, larger ones make the usual set for a kind of animal, and four
 * functions fill the map with them. The table is built at the first call of VoiceOf and not
 * changed afterwards. Species asks it for events while it plays and for clip names when its clips
 * are gathered.
 */
#include "world/species/voice.h"

#include <map>
#include <set>

#include "world/species/chain.h"

namespace world {
namespace {

constexpr Span kUsual{1, 1.25};
constexpr Span kStepPitch{0.75, 1.25};
constexpr Span kStepVolume{0.25, 0.5};

// "-" stands for silence.
Shots OneOf(std::string_view clips, Span volume) {
  // A "-" becomes a shot with an empty clip. It can be drawn like the others, but PlaySound then
  // plays nothing, so each dash makes silence more likely.
  Shots shots;
  for (const std::string& clip : Words(clips)) shots.push_back({clip == "-" ? "" : clip, volume});
  return shots;
}

// Repeats the same shots for the five footings, for sounds that do not depend on where the animal
// stands.
SoundEvent Anywhere(std::string_view name, Source source, Span pitch, const Shots& shots) {
  return {name, source, pitch, {shots, shots, shots, shots, shots}};
}

SoundEvent Cry(std::string_view name, Span pitch, std::string_view clips, Span volume = 1) {
  return Anywhere(name, kVoiceSource, pitch, OneOf(clips, volume));
}

SoundEvent Bite(Span pitch, Span volume, std::string_view clip = "Bite") {
  return Anywhere("Bite", kBodySource, pitch, OneOf(clip, volume));
}

// The lists stand in the order of Footing, because PlaySound uses it as their index: three wet
// ones, then two dry ones.
SoundEvent WetOrDry(std::string_view name, Span pitch, std::string wet, std::string dry, Span volume = 1) {
  const Shots splash = {{wet, volume}}, thud = {{dry, volume}};
  return {name, kBodySource, pitch, {splash, splash, splash, thud, thud}};
}

SoundEvent Heavy(std::string_view name, Span pitch = kUsual, Span volume = 1) {
  return WetOrDry(name, pitch, "Largesplash", "Largestep", volume);
}

SoundEvent Step(std::string splash, std::string step, Span pitch = kStepPitch, Span volume = kStepVolume) {
  const Shots wading = {{splash, volume}};
  // The last list is empty, so a step in the air makes no sound.
  return {"Step", kBodySource, pitch, {Shots{{"Waterflush", volume}}, wading, wading, {{step, volume}}, {}}};
}

SoundEvent MediumStep() { return Step("Medsplash", "Medstep"); }
SoundEvent SmallStep() { return Step("Smallsplash", "Smallstep"); }

// A flyer's "Sniff" is the beat of its wings.
SoundEvent Wingbeat() {
  SoundEvent beat = Anywhere("Sniff", kBodySource, {1.5, 1.75}, OneOf("Sniff2", {0.1, 0.2}));
  // Starts from the same sound everywhere and replaces only the entry for under water.
  beat.shots[static_cast<int>(Footing::kUnderWater)] = OneOf("Waterflush", kStepVolume);
  return beat;
}

// Adds events to a voice.
Voice With(Voice voice, std::initializer_list<SoundEvent> more) {
  // Events are appended, and Find returns the first match, so an added event cannot replace one of
  // the same name that the voice already has.
  voice.events.insert(voice.events.end(), more);
  return voice;
}

// Attacks come as shots and not as a string of names, so that each clip can have a volume of its
// own.
Voice LargeHunter(std::string_view growls, const Shots& attacks, std::string_view pain, Span food = 0.5) {
  return {{Cry("Growl", kUsual, growls), Anywhere("Atk", kVoiceSource, {0.75, 1.75}, attacks),
           Cry("Food", kUsual, "Swallow", food), Cry("Repose", {0.75, 1.25}, "Idlecarn", 0.25),
           Cry("Sniff", kUsual, "Sniff1", 0.5), Bite({0.5, 0.75}, 2), Step("Largesplash", "Bigstep"),
           Heavy("Die")},
          Words(pain)};
}

// An empty `pain` is the growls.
Voice Grazer(std::string_view growls, std::string_view sniff, std::string_view pain = {}) {
  // No events for biting or attacking are included; PlaySound passes over an event that a voice
  // lacks without using up the frame.
  return {{Cry("Growl", kUsual, growls), Cry("Chew", kUsual, "Chew", 0.5),
           Cry("Repose", kUsual, "Idleherb", 0.25), Cry("Sniff", kUsual, sniff, 0.5), Heavy("Hit"),
           MediumStep(), Heavy("Die")},
          Words(pain.empty() ? growls : pain)};
}

// The step is a parameter because the voices built here differ in it. The growls serve as the
// cries of pain as well.
Voice Horned(std::string_view growls, const SoundEvent& step) {
  return {{Cry("Growl", kUsual, growls), Cry("Chew", kUsual, "Chew", 0.5),
           Cry("Repose", {1.5, 1.75}, "Idleherb", 0.25), Cry("Sniff", {1.2, 1.5}, "Sniff2", 0.25),
           WetOrDry("Slip", kUsual, "Largesplash", "Slip", 0.5), step, Heavy("Die", {1.5, 1.75})},
          Words(growls)};
}

// Only the pitch of "Repose" varies between the voices, since the clip for it is shared.
Voice LongNeck(std::string_view growls, Span repose) {
  return {{Cry("Growl", kUsual, growls), Cry("Chew", kUsual, "Chew", 0.75),
           Cry("Repose", repose, "Idleherb", 0.25), Heavy("Hit", kUsual, 1.5),
           Step("Largesplash", "Largestep"), Heavy("Die")},
          Words(growls)};
}

// A base without cries: the callers add growls and attacks through With.
Voice SmallBiped(std::string_view pain, Span bite = 0.5) {
  return {{Bite(kUsual, bite), SmallStep(), WetOrDry("Die", {0.8, 1}, "Smallsplash", "Smallstep")},
          Words(pain)};
}

// Each attack has its own event, "AtkA" or "AtkB", so the two can draw from different clips. The
// range `repose` is a volume, while in LongNeck the parameter of that name is a pitch.
Voice SmallHunter(std::string_view growls, std::string_view attack_a, std::string_view attack_b,
                  std::string_view pain, Span repose) {
  return With(SmallBiped(pain),
              {Cry("Growl", kUsual, growls), Cry("AtkA", kUsual, attack_a), Cry("AtkB", kUsual, attack_b),
               Cry("Food", {3, 3.5}, "Swallow", 0.025), Cry("Repose", {3, 3.5}, "Idlecarn", repose)});
}

// `throat` is the pitch for both swallowing and resting. Growl, attack, bite, step and death are
// left to the callers.
Voice Flyer(std::string_view pain, Span throat) {
  return {{Cry("Food", throat, "Swallow", 0.1), Cry("Repose", throat, "Idlecarn", 0.25), Wingbeat()},
          Words(pain)};
}

Voice Swimmer() {
  // The first and the last list are empty, so "Swim" is silent for those two footings and quiet
  // for the three between them.
  const SoundEvent swim{
      "Swim",
      kBodySource,
      {0.75, 1},
      {Shots{}, OneOf("Smallsplash", 0.1), OneOf("Waterflush", 0.1), OneOf("Slip", 0.1), {}}};
  // The pain list must hold at least one clip, since DrawHitSounds always picks from it; here it
  // is the bite.
  return {{swim, Cry("Bite", {0.25, 0.5}, "Bite", 0.5), Cry("Food", {0.25, 0.5}, "Swallow", 0.1),
           Cry("Die", {0.5, 0.75}, "Swallow", 0.5)},
          {"Bite"}};
}

using Voices = std::map<std::string_view, Voice>;

void AddQuadrupeds(Voices& voices) {
  voices["Anky"] = Grazer("Anky1 Anky2 Anky3 Anky4", "Sniff1");
  voices["Kent"] = Grazer("Kent1 Kent2 Kent3", "Sniff1");
  voices["Steg"] = Grazer("Steg1 Steg2 Steg3", "Sniff1");
  // Growls draw from two clips, while pain draws from all four, so the third argument is needed
  // here. "Call" uses the two clips that the growls leave out.
  voices["Para"] =
      With(Grazer("Para1 Para2", "Sniff2", "Para1 Para2 Para3 Para4"), {Cry("Call", kUsual, "Para3 Para4")});
  voices["Oura"] = Grazer("Oura1 Oura2 Oura3", "Sniff2");
  voices["Igua"] = Grazer("Igua1 Igua2 Igua3", "Sniff2");
  voices["Tric"] = Horned("Tric1 Tric2 Tric3 Tric4", MediumStep());
  // Same clips as the medium step, but lower in pitch and much quieter.
  voices["Styra"] =
      Horned("Styra1 Styra2 Styra3 Styra4", Step("Medsplash", "Medstep", {0.5, 0.75}, {0.05, 0.1}));
  voices["Brach"] = LongNeck("Brach1 Brach2 Brach3 Brach4", kUsual);
  voices["Arge"] = LongNeck("Arge1 Arge2 Arge3 Arge4", {0.7, 0.8});
  // Written out in full because its step mixes a medium splash with a small step, and its other
  // pitches are higher than those of Horned.
  voices["Proto"] = {
      {Cry("Chew", {2, 2.25}, "Chew", 0.5), Cry("Growl", kUsual, "Proto1 Proto2 Proto3 Proto4"),
       Cry("Repose", {3.5, 3.75}, "Idleherb", 0.25), Cry("Sniff", {2, 2.5}, "Sniff2", 0.25),
       Step("Medsplash", "Smallstep"), WetOrDry("Slip", {2, 2.25}, "Largesplash", "Slip", 0.5),
       WetOrDry("Die", kUsual, "Medsplash", "Smallstep", {0.5, 0.75})},
      Words("Proto1 Proto2 Proto3 Proto4")};
  voices["Dime"] = {{Cry("Growl", kUsual, "Dime1 Dime3 Dime4"), Cry("Atk", kUsual, "Dime2"),
                     Cry("Food", kUsual, "Swallow", 0.75), Cry("Repose", kUsual, "Idlecarn", 0.25),
                     Cry("Sniff", kUsual, "Sniff2", 0.5), Bite({0.75, 1}, 0.5), MediumStep(), Heavy("Die")},
                    Words("Dime1 Dime2 Dime3 Dime4")};
}

void AddLargeBipeds(Voices& voices) {
  // The last argument lowers the swallowing to 0.1 from the usual 0.5.
  voices["Spino"] =
      LargeHunter("Spino1 Spino2", OneOf("Spino3 Spino4", 0.5), "Spino1 Spino2 Spino3 Spino4", 0.1);
  voices["Rex"] = LargeHunter("Rex1 Rex2 Rex5", OneOf("Rex3 Rex4", 0.5), "Rex2 Rex3 Rex4");
  // The two attack clips get different volumes, which OneOf cannot express.
  voices["Bary"] = LargeHunter("Bary1 Bary2", {{"Bary3", 0.5}, {"Bary4", 0.6}}, "Bary1 Bary2 Bary3 Bary4");
  voices["Carn"] = LargeHunter("Carn1 Carn2", OneOf("Carn3 Carn4", 0.5), "Carn1 Carn3 Carn4");
  voices["Pachy"] = {{Cry("Growl", kUsual, "Pachy1 Pachy3"), Cry("Atk", kUsual, "Pachy2 Pachy4"),
                      Cry("Chew", kUsual, "Chew", 0.5), Cry("Repose", kUsual, "Idleherb", 0.25),
                      Cry("Sniff", {1.25, 1.5}, "Sniff2", 0.5), MediumStep(),
                      WetOrDry("Die", kUsual, "Medsplash", "Medstep")},
                     Words("Pachy1 Pachy2 Pachy3 Pachy4")};
}

void AddSmallBipeds(Voices& voices) {
  // A narrow range around 1 keeps the calls close to the recorded pitch.
  constexpr Span kCall{0.9, 1.1};
  // It has a single "Atk" and no "AtkA" or "AtkB", so it is built on SmallBiped and not on
  // SmallHunter.
  voices["Comp"] = With(SmallBiped("Comp1 Comp2 Comp3 Comp4"),
                        {Cry("Growl", {1, 1.75}, "Comp1 Comp2 Comp3 Comp4 Comp5"),
                         Cry("Atk", {1, 1.75}, "Comp2 Comp3 Comp5"), Cry("Call", kUsual, "Comp4")});
  voices["Dilo"] = SmallHunter("Dilo1 Dilo2", "Dilo4 Dilo5", "Dilo3 Dilo6", "Dilo3 Dilo4 Dilo5 Dilo6", 0.25);
  voices["Ovi"] = With(SmallHunter("Ovi5 Ovi6", "Ovi2 Ovi3", "Ovi1 Ovi6", "Ovi1 Ovi2 Ovi3 Ovi5", 0.25),
                       {Cry("Call", kCall, "Ovi4")});
  // At a volume of 0.01 the resting sound can hardly be heard, against 0.25 for the two voices
  // above.
  voices["Rap"] = With(SmallHunter("Rap5 Rap6", "Rap2 Rap3", "Rap1 Rap6 Rap4", "Rap1 Rap2 Rap3 Rap6", 0.01),
                       {Cry("Call", kCall, "Rap4")});
  voices["Troo"] =
      With(SmallHunter("Troo5 Troo6", "Troo2 Troo3", "Troo1 Troo6 Troo4", "Troo1 Troo2 Troo3 Troo5", 0.01),
           {Cry("Call", kCall, "Troo4")});
  // It has two growl events in place of one, and its food sound is the chewing clip of the plant
  // eaters.
  voices["Galli"] = With(SmallBiped("Galli1 Galli2 Galli3 Galli4", 0.75),
                         {Cry("GrowlA", kUsual, "Galli1 Galli2"), Cry("GrowlB", kUsual, "Galli3 Galli4"),
                          Cry("Food", {3, 3.5}, "Chew", 0.5), Cry("Repose", {3, 3.5}, "Idlecarn", 0.25)});
}

void AddFlyers(Voices& voices) {
  constexpr Span kShrill{1.5, 1.75};
  // Two of the four attack entries are dashes, so an attack may pass without a cry. The silent
  // draw still uses up the animation frame.
  voices["Ptera"] =
      With(Flyer("Ptera1 Ptera2 Ptera3", {3, 3.25}),
           {Cry("Growl", kUsual, "Ptera2"), Cry("Atk", kShrill, "Ptera1 Ptera3 - -"), Bite(kShrill, 0.5),
            SmallStep(), WetOrDry("Die", {0.8, 1}, "Largesplash", "Bigstep")});
  voices["Dimo"] =
      With(Flyer("Dimo1 Dimo2 Dimo3", {3, 3.25}),
           {Cry("Growl", kShrill, "Dimo1 Dimo3", 0.5), Cry("Atk", {1, 1.75}, "Dimo1 Dimo2 - -"),
            Bite(kShrill, 0.5), SmallStep(), WetOrDry("Die", {0.8, 1}, "Medsplash", "Medstep", 0.5)});
  // Its "Bite" plays the clip "Bigstep", very quietly and at a raised pitch.
  voices["Quet"] =
      With(Flyer("Quet1 Quet2 Quet3", kUsual),
           {Cry("Growl", kUsual, "Quet2"), Cry("Atk", kUsual, "Quet1 Quet3 - -"),
            Bite(kShrill, 0.1, "Bigstep"), MediumStep(), WetOrDry("Die", kUsual, "Largesplash", "Bigstep")});
}

}  // namespace

// Returns null for an event the voice lacks. The pointer leads into `events`, so it holds only as
// long as that list is unchanged.
const SoundEvent* Voice::Find(std::string_view event) const {
  const auto found = std::ranges::find(events, event, &SoundEvent::name);
  return found == events.end() ? nullptr : &*found;
}

std::vector<std::string> Voice::ClipNames() const {
  // The hit clips are named directly by Species::DrawHitSounds and occur in no event, so they are
  // put in by hand. The set drops repeats, such as a clip used for both growl and pain, and gives
  // the names in sorted order.
  std::set<std::string> names = {"Hit_jaw", "Hit_head", "Hit_tail"};
  names.insert(pain.begin(), pain.end());
  for (const SoundEvent& event : events) {
    for (const Shots& shots : event.shots) {
      for (const Shot& shot : shots) names.insert(shot.clip);
    }
  }
  // Silent shots have put the empty name into the set, and no clip exists for it. Erasing does
  // nothing if the name is not there.
  names.erase("");
  return {names.begin(), names.end()};
}

const Voice& VoiceOf(std::string_view name) {
  // Initialised once, even if threads call at the same time. The references handed out stay valid
  // because the map is const and lives until the program ends.
  static const Voices voices = [] {
    Voices all = {{"Heli", Swimmer()}};
    for (const auto add : {AddQuadrupeds, AddLargeBipeds, AddSmallBipeds, AddFlyers}) add(all);
    return all;
  }();
  // An unknown name throws std::out_of_range, so a record with a wrong voice fails when its
  // creature is constructed and not at its first sound.
  return voices.at(name);
}

}  // namespace world
