#pragma once

#include <map>

#include "art/creature/figure.h"
#include "platform/animation/state_graph.h"
#include "platform/audio/speaker.h"
#include "scenes/outdoor/pet/performance.h"

namespace scenes::outdoor {

// Turns performances into states of a figure's animator, and sets off their cues as that plays them.
class Stagehand : public platform::Component {
 public:
  Stagehand(Actor actor, art::Figure& figure) : actor_(std::move(actor)), figure_(figure) {}

  // The clip is baked when the state is first entered. It raises "EnterSleep" and "ExitSleep" as it says.
  platform::StateGraph::Node& AddState(platform::StateGraph& graph, const std::string& name,
                                       Performance performance);
  // Cuts the sounds of a performance that has been given up.
  void Hush() { speaker_->Stop(); }

  void OnCreate() override;

 private:
  void SetOff(const Cue& cue);
  platform::Vec3 PlaceOf(const Cue& cue) const;

  Actor actor_;
  platform::Handle<art::Figure> figure_;
  platform::Handle<platform::Speaker> speaker_;
  std::map<std::string, Cue, std::less<>> cues_;  // by the name of the event
};

// A creature at an actor's size, with a shadow that follows its hops.
art::Figure& AddActor(platform::Object& body, const Actor& actor, art::FigureOptions options = {});

}  // namespace scenes::outdoor
